/*
 * Takes a list of presents from request to receipt. Init asks the transaction manager for the box,
 * and a good reply calls Open, which pushes the window and fills it through UpdateList. A tap on
 * an entry or on the page-wide button leads to ConfirmReceive, whose yes sends the ids;
 * PostReceivePresent stores the new box and a chain of messages reports the result, ending in
 * FinishReport. m_IsProcessing holds back input from the question until the chain ends, and
 * m_IsClosed turns away late replies and repeated closes.
 */
#include "home/HomeMenuPresentController.h"

#include <algorithm>

#include "data/VCMng.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "frame/AllText.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeMainController.h"
#include "home/HomeObjectIcon.h"
#include "home/HomeTimeText.h"
#include "home/HomeWindowUtil.h"
#include "home/PresentBoxTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/FeatureErrorDialog.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

using Size = UICommonMessageWindow::Size;

namespace {

// Relative to the window's layout. UpdateList removes whatever hangs under this node, so nothing
// lasting may be put there.
const char* const c_ListPath = "mask_root/mask/list";

// The icon goes into the entry's icon anchor, fitted as the home screens fit their icons.
void PlaceIcon(engine::GameObject* entry, eObjectType type, int id) {
    if (engine::GameObject* link = HomeWindowUtil::Child(entry, "list/link_item"))
        HomeObjectIcon::Make(type, id, link->transform());
}

}  // namespace

void HomeMenuPresentController::Init(engine::GameObject* textRoot, int, UIPopupWindowStacker* stacker) {
    m_Stacker = stacker;
    m_PresentTextRoot = textRoot;
    m_PresentBoxInfoList.clear();
    PresentBoxTransactionManager::Instance().GetPresentBoxInfo(engine::IfAlive(
        this, [](HomeMenuPresentController& s, const GetPresentBoxInfoTransaction::Response& response) {
            // Closed while the request ran: opening now would push a window that OnClose no longer
            // takes away, as it returns early once m_IsClosed is set.
            if (s.m_IsClosed) return;
            // A failed request carries no list: the player is told, nothing opens, and the screen
            // goes so that the home menu can make it again.
            if (response.Error != eNetworkError::Success) {
                // Set before the destroy so that a late OnClose returns early: Open has not run,
                // so its BackBtnMgr::Pop would remove an entry that is not this screen's.
                s.m_IsClosed = true;
                feature_error::Show(AllText::CommonError_Network);
                engine::Object::Destroy(s.gameObject());
                return;
            }
            s.m_PresentBoxInfoList = response.presentBoxInfoList;
            s.Open();
        }));
}

void HomeMenuPresentController::Open() {
    RegisterUIComponents();
    // A stacker handed to Init wins; otherwise one is made under this object's own transform.
    if (!m_Stacker) {
        if (engine::GameObject* go = engine::Template::Instantiate(prefPopupStacker, transform()))
            m_Stacker = go->GetComponent<UIPopupWindowStacker>();
    }
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    if (!stacker) return;
    m_PageIdx = 0;
    m_Window = stacker->Push(prefWindow);
    engine::GameObject* window = m_Window.Get();
    if (!window) return;
    m_SetupWindow = window->GetComponent<UISetupObject>();
    if (UISetupObject* setup = m_SetupWindow.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuPresentController::OnClick));
    // OnClose pops this entry again, so the push and that pop have to stay paired.
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuPresentController::OnClose));
    if (engine::GameObject* msg = engine::Template::Instantiate(prefCommonMsg, transform()))
        m_CommonMsg = msg->GetComponent<UICommonMessageWindow>();
    // The layout group stacks the entries and the fitter makes the node as tall as they need, so a
    // short last page gives a shorter list.
    if (engine::GameObject* list = ListRoot()) {
        auto* layout = Util::AddComponentOnce<engine::VerticalLayoutGroup>(list);
        layout->SetEnabled(true);
        auto* fitter = Util::AddComponentOnce<engine::ContentSizeFitter>(list);
        fitter->verticalFit = engine::ContentSizeFitter::eFitMode::PreferredSize;
        fitter->SetEnabled(true);
    }
    UpdateList();
}

engine::GameObject* HomeMenuPresentController::Layout() const {
    UISetupObject* setup = m_SetupWindow.Get();
    return setup ? setup->UIObject() : nullptr;
}

engine::GameObject* HomeMenuPresentController::ListRoot() const {
    return HomeWindowUtil::Child(Layout(), c_ListPath);
}

// Gives the index of the last page, not the number of pages: 5 presents give 4 / 5 = 0, 6 give 5 /
// 5 = 1, and 11 give 2. An empty box still counts as one page, index 0.
int HomeMenuPresentController::GetPageMax() const {
    const int count = static_cast<int>(m_PresentBoxInfoList.size());
    return std::max((count - 1) / PAGE_NUM, 0);
}

void HomeMenuPresentController::UpdateList() {
    engine::GameObject* layout = Layout();
    engine::GameObject* list = ListRoot();
    if (list) Util::RemoveAllChildren(list->transform());
    // The box can shrink under the page shown: at index 2 with 11 presents, receiving the last one
    // leaves 10, GetPageMax falls to 1 and the index follows. Without this the page would come up
    // empty.
    m_PageIdx = std::clamp(m_PageIdx, 0, GetPageMax());
    HomeWindowUtil::SetText(
        layout, "present/Text_page",
        engine::Format(TextManager::GetText("HomeMenuPresentPageText"), m_PageIdx + 1, GetPageMax() + 1));
    HomeWindowUtil::SetActive(layout, "present/Text_guide01", m_PresentBoxInfoList.empty());
    if (!list) return;
    for (int i = 0; i < PAGE_NUM; ++i) {
        const size_t index = static_cast<size_t>(m_PageIdx * PAGE_NUM + i);
        if (index >= m_PresentBoxInfoList.size()) break;
        const auto& info = m_PresentBoxInfoList[index];
        // A null record leaves its slot out and is not made up from the next page, so such a page
        // shows fewer entries. ReceivePageAll walks the same slots and skips the same records.
        if (!info) continue;
        engine::GameObject* item = engine::Template::Instantiate(prefListItem, list->transform());
        if (!item) break;
        HomeWindowUtil::SetText(item, "list/Text_02",
                                engine::Format(TextManager::GetText("HomeMenuPresentTitleAndPeiod"),
                                               info->title, HomeTimeText::PresentTimeLimit(info->timeLimit)));
        if (auto data = ObjectDataFactory::Create(info->itemType, info->itemID, info->itemNum)) {
            HomeWindowUtil::SetText(item, "list/Text_01", data->objectName().value_or(""));
            HomeWindowUtil::SetText(item, "list/Text_03", data->objectNumWithUnit().value_or(""));
        }
        PlaceIcon(item, info->itemType, info->itemID);
        // Copied because info refers into m_PresentBoxInfoList, which PostReceivePresent replaces
        // while the listener may still exist.
        const int presentID = info->presentID;
        engine::Ref<engine::GameObject> entry(item);
        if (auto* button = item->GetComponentInChildren<engine::Button>(true)) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(
                engine::IfAlive(this, [entry, presentID](HomeMenuPresentController& s) {
                    // Held through a Ref since each rebuild of the list removes its entries. The
                    // name and number are read back from the entry's texts, so the question
                    // repeats what the player sees.
                    engine::GameObject* e = entry.Get();
                    if (!e) return;
                    s.OnClick_ItemList(HomeWindowUtil::GetText(e, "list/Text_01"),
                                       HomeWindowUtil::GetText(e, "list/Text_03"), presentID);
                }));
        }
    }
}

void HomeMenuPresentController::OnClick(const std::string& name) {
    if (m_IsProcessing) return;
    const int pages = GetPageMax() + 1;
    if (name == "close") {
        OnClose();
    } else if (name == "prev") {
        if (pages < 2) return;
        // Adding GetPageMax(), which is pages - 1, steps back by one without going negative. With
        // 3 pages, index 0 gives 2 % 3 = 2 and index 2 gives 4 % 3 = 1.
        m_PageIdx = (m_PageIdx + GetPageMax()) % pages;
        UpdateList();
    } else if (name == "next") {
        if (pages < 2) return;
        m_PageIdx = (m_PageIdx + 1) % pages;
        UpdateList();
    } else if (name == "all") {
        ReceivePageAll();
    }
}

// The back key calls this without the m_IsProcessing check of OnClick; while a receive request
// runs, the key is switched off instead.
void HomeMenuPresentController::OnClose() {
    if (m_IsClosed) return;
    m_IsClosed = true;
    VCMng::ReqStone();
    m_IsProcessing = true;
    // Pop names no window, so it relies on this screen's window being the topmost one, and it is
    // skipped when the window never opened or is gone.
    if (UIPopupWindowStacker* stacker = m_Stacker.Get(); stacker && m_Window) stacker->Pop();
    m_Window = nullptr;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    engine::Object::Destroy(gameObject());
}

void HomeMenuPresentController::OnClick_ItemList(const std::string& txt_name, const std::string& txt_num,
                                                 int present_id) {
    if (m_IsProcessing || m_IsClosed) return;
    const std::string reward =
        engine::Format(TextManager::GetText("QuestResultPlayerRewardNameAndNum"), txt_name, txt_num);
    // A single present travels as a list of one, so it shares the question, request and report of
    // the page-wide receive.
    ConfirmReceive(engine::Format(TextManager::GetText("HomeMenuPresentReceiveConfirm"), reward),
                   {present_id});
}

// Covers the page shown, not the whole box: with 12 presents at index 2 it collects the entries 10
// and 11 and asks about 2.
void HomeMenuPresentController::ReceivePageAll() {
    if (m_IsProcessing || m_IsClosed) return;
    std::vector<int> ids;
    for (int i = 0; i < PAGE_NUM; ++i) {
        const size_t index = static_cast<size_t>(m_PageIdx * PAGE_NUM + i);
        if (index >= m_PresentBoxInfoList.size()) break;
        if (const auto& info = m_PresentBoxInfoList[index]) ids.push_back(info->presentID);
    }
    if (ids.empty()) return;
    // Taken before the call because ids is moved from in the same argument list, whose evaluation
    // order is unspecified; size() read there could already be 0.
    const int count = static_cast<int>(ids.size());
    ConfirmReceive(engine::Format(TextManager::GetText("HomeMenuPresentReceiveAllConfirm"), count),
                   std::move(ids));
}

void HomeMenuPresentController::ConfirmReceive(const std::string& message, std::vector<int> ids) {
    UICommonMessageWindow* msg = m_CommonMsg.Get();
    if (!msg) return;
    // From here each way out has to clear the flag, or the window's buttons stay dead: the no
    // answer, the OK of the error message, or FinishReport.
    m_IsProcessing = true;
    msg->Open_NoYes(message, Size::LINE2,
                    engine::IfAlive(this, [ids = std::move(ids)](HomeMenuPresentController& s, bool yes) {
                        if (UICommonMessageWindow* m = s.m_CommonMsg.Get()) m->Close();
                        if (!yes) {
                            s.m_ReceivePresentResponse.reset();
                            s.m_IsProcessing = false;
                            return;
                        }
                        // Switched off before the request is sent, so that the reply's switch back
                        // on comes second even if the reply arrives at once.
                        BackBtnMgr::SetKeyEnable(false);
                        // The back key comes back even when the screen has gone meanwhile.
                        PresentBoxTransactionManager::Instance().ReceivePresent(
                            ids, [post = engine::IfAlive(&s, &HomeMenuPresentController::PostReceivePresent)](
                                     const ReceivePresentTransaction::Response& response) {
                                BackBtnMgr::SetKeyEnable(true);
                                post(response);
                            });
                    }));
}

void HomeMenuPresentController::PostReceivePresent(const ReceivePresentTransaction::Response& response) {
    if (m_IsClosed) return;
    if (response.Error != eNetworkError::Success) {
        // Nothing was received: the box stays as it was, and the player knows it.
        m_ReceivePresentResponse.reset();
        UICommonMessageWindow* msg = m_CommonMsg.Get();
        // With no message window there is no OK to wait for, so input is released right here.
        if (!msg) {
            m_IsProcessing = false;
            return;
        }
        msg->Open_OK(TextManager::GetText(AllText::CommonError_Network), Size::LINE2,
                     engine::IfAlive(this, [](HomeMenuPresentController& s) {
                         if (UICommonMessageWindow* m = s.m_CommonMsg.Get()) m->Close();
                         s.m_IsProcessing = false;
                     }));
        return;
    }
    // The reply's list becomes the box as it is; the received ids are not taken out one by one,
    // and the badge count comes from its size.
    m_PresentBoxInfoList = response.presentBoxInfoList;
    // The report runs on over several OK taps, long after this call has returned, so it needs its
    // own copy of the response.
    m_ReceivePresentResponse = std::make_unique<ReceivePresentTransaction::Response>(response);
    UpdatePresentBadge(static_cast<int>(m_PresentBoxInfoList.size()));
    CheckReceivePresent();
}

// The same count goes to two places: the badge node under the home menu's text root, if that still
// exists, and the hub's present badge, which is updated either way.
void HomeMenuPresentController::UpdatePresentBadge(int count) {
    if (engine::GameObject* root = m_PresentTextRoot.Get()) {
        if (count > 0) {
            HomeWindowUtil::SetText(root, "window/btn_01/btn/new/Text_no", std::to_string(count));
        } else {
            HomeWindowUtil::SetActive(root, "window/btn_01/btn/new", false);
        }
    }
    HomeMainController::SetMenuBadgeCount_Present(count);
}

// First of three report steps, each showing its message if it applies and otherwise passing
// straight on. With receivePresentNum 3 and both unreceived flags set, three messages follow one
// another; with 0 and just the monster flag, one appears. Without a message window the steps fall
// through to FinishReport, so input is still released.
void HomeMenuPresentController::CheckReceivePresent() {
    UICommonMessageWindow* msg = m_CommonMsg.Get();
    if (!m_ReceivePresentResponse || m_ReceivePresentResponse->receivePresentNum < 1 || !msg) {
        CheckUnreceivedItem();
        return;
    }
    msg->Open_OK(TextManager::GetText("HomeMenuPresentReceiveResult"), Size::LINE2,
                 engine::IfAlive(this, [](HomeMenuPresentController& s) {
                     // The steps share one message window, so it is closed before the next step
                     // may open it again.
                     if (UICommonMessageWindow* m = s.m_CommonMsg.Get()) m->Close();
                     // Draws the box that PostReceivePresent stored and brings the page index back
                     // into range.
                     s.UpdateList();
                     s.CheckUnreceivedItem();
                 }));
}

void HomeMenuPresentController::CheckUnreceivedItem() {
    UICommonMessageWindow* msg = m_CommonMsg.Get();
    if (!m_ReceivePresentResponse || !m_ReceivePresentResponse->isUnreceivedItemExist || !msg) {
        CheckUnreceivedMonster();
        return;
    }
    msg->Open_OK(TextManager::GetText("HomeMenuPresentReceiveItemError"), Size::LINE2,
                 engine::IfAlive(this, [](HomeMenuPresentController& s) {
                     if (UICommonMessageWindow* m = s.m_CommonMsg.Get()) m->Close();
                     s.CheckUnreceivedMonster();
                 }));
}

void HomeMenuPresentController::CheckUnreceivedMonster() {
    UICommonMessageWindow* msg = m_CommonMsg.Get();
    if (!m_ReceivePresentResponse || !m_ReceivePresentResponse->isUnreceivedMonsterExist || !msg) {
        FinishReport();
        return;
    }
    msg->Open_OK(TextManager::GetText("HomeMenuPresentReceiveMonsterError"), Size::LINE2,
                 engine::IfAlive(this, [](HomeMenuPresentController& s) {
                     if (UICommonMessageWindow* m = s.m_CommonMsg.Get()) m->Close();
                     s.FinishReport();
                 }));
}

void HomeMenuPresentController::FinishReport() {
    // The response is dropped before input is released, so a later receive starts without old
    // flags.
    m_ReceivePresentResponse.reset();
    m_IsProcessing = false;
}
