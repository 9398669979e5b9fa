/*
 * Shows the player's friends and, on top of the list, either a friend's detail window or a monster
 * window. Init fetches the list and its reply opens the list window, whose rows are filled by
 * OnUpdateRow from m_Response. From the detail window a friend can be removed or vermin cleared,
 * each with a request that m_Requesting guards. m_IsClose is true while a window covers the list
 * as well as after the list is closed, so only one window opens at a time and the list cannot
 * close beneath it.
 */
#include "social/HomeMenuFriendListController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Selectable.h"
#include "frame/AllText.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "quest/result/QuestFeedModelRoot.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/select/SupporterInfoViewController.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "social/FriendScreenParts.h"
#include "social/FriendTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonListWindow.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

using Size = UICommonMessageWindow::Size;

namespace {

// Vermin replies: none to exterminate, or the day's reward already given.
constexpr int kVerminNone = 10000;
// Both codes arrive in the reply's Error, which EraseVermin casts to int to compare them.
constexpr int kVerminNoIncentive = 10001;

}  // namespace

// Null while no friend window is open, as CloseFriendWindow clears m_FriendWindow.
engine::GameObject* HomeMenuFriendListController::FriendWindow() const {
    UISetupObject* setup = m_FriendWindow.Get();
    return setup ? setup->UIObject() : nullptr;
}

void HomeMenuFriendListController::Init(UIPopupWindowStacker* stacker) {
    RegisterUIComponents();
    RegisterQuestResultComponents();
    m_Stacker = stacker;
    if (engine::GameObject* msg = engine::Template::Instantiate(prefCommonMessage, transform()))
        m_Message = msg->GetComponent<UICommonMessageWindow>();
    m_Response = {};
    FriendTransactionManager::Instance().GetFriendList(engine::IfAlive(
        this, [](HomeMenuFriendListController& s, const GetFriendListTransaction::Response& response) {
            // A failed fetch shows the empty list.
            if (response.Error == eNetworkError::Success) s.m_Response = response;
            s.Open();
        }));
}

void HomeMenuFriendListController::Open() {
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    m_ListWindow = friend_screen::PushListWindow(stacker, prefCommonListWindow);
    UICommonListWindow* window = m_ListWindow.Get();
    if (!window) return;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) {
        auto rank = PlayerDataManager::Instance()->GetPlayerRankMasterInfo(player->rank);
        // The limit is the player's own extension plus the amount for the rank: 5 extra places and
        // a rank limit of 30 give 35. If the rank has no master entry, only the 5 count; without
        // player info the field keeps its earlier value.
        m_MaxFriendNum = player->expandFriendNum + (rank ? rank->maxFriendNum : 0);
    }
    const int count = static_cast<int>(m_Response.friendList.size());
    // The list has a single tab, so the title and count lists hold one entry each. Closing from
    // the window uses the same method as the back key below, so both take the same path.
    window->Init(TextManager::GetText(AllText::HomeMenuFriend_FriendList), prefButton,
                 {TextManager::GetText(AllText::HomeMenuFriendTitle)}, {count},
                 UIFactory::Instance() ? UIFactory::Instance()->GetMenuTabIconSprite(
                                             eMenuTabIconType::MenuTabFriendApplicationWaiting)
                                       : nullptr,
                 nullptr, engine::IfAlive(this, &HomeMenuFriendListController::OnUpdateRow), nullptr,
                 engine::IfAlive(this, &HomeMenuFriendListController::OnFriendListClose), true,
                 TextManager::GetText(AllText::HomeMenuFriendNothing));
    window->FriendNum(count, m_MaxFriendNum);
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendListController::OnFriendListClose));
}

// Refreshes the open list in place. Unlike the first fetch in Init, a failure here changes
// nothing, so the friends already shown stay.
void HomeMenuFriendListController::RequestFriendList() {
    FriendTransactionManager::Instance().GetFriendList(engine::IfAlive(
        this, [](HomeMenuFriendListController& s, const GetFriendListTransaction::Response& response) {
            if (response.Error != eNetworkError::Success) return;
            // Stored before the window is told the new count, because OnUpdateRow reads the rows
            // from m_Response.
            s.m_Response = response;
            if (UICommonListWindow* w = s.m_ListWindow.Get())
                w->SetButtonNum({static_cast<int>(s.m_Response.friendList.size())});
        }));
}

void HomeMenuFriendListController::OnUpdateRow(int, int index, engine::GameObject* row) {
    // Both ends are checked, so an index from before a shorter list arrived is ignored: with 3
    // friends left, index 3 does nothing.
    if (index < 0 || static_cast<size_t>(index) >= m_Response.friendList.size()) return;
    auto& player = m_Response.friendList[static_cast<size_t>(index)];
    if (!player) return;
    // Changes the record in m_Response itself, which the detail window later copies.
    player->isFriend = false;  // no friend mark in a list of friends
    // The two row actions capture the index, not the player, and look the record up again when
    // pressed. They therefore act on the list as it is then, and check the index once more.
    SupporterInfoViewController* plate = friend_screen::FillPlate(
        row, player,
        engine::IfAlive(this, [index](HomeMenuFriendListController& s) { s.OpenFriendWindow(index); }),
        engine::IfAlive(this, [index](HomeMenuFriendListController& s) { s.OpenMonsterInfo(index); }));
    if (plate) plate->VerminMarkActive(player->vermin > 0);
}

void HomeMenuFriendListController::OpenFriendWindow(int index) {
    // A negative index becomes a huge value in the cast, so the one comparison rejects it too.
    if (m_IsClose || static_cast<size_t>(index) >= m_Response.friendList.size()) return;
    const auto& player = m_Response.friendList[static_cast<size_t>(index)];
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    if (!player || !stacker) return;
    // Set before the push to keep other rows and the closing of the list out; CloseFriendWindow
    // clears it again.
    m_IsClose = true;
    // A full copy, so the remove and vermin requests keep the right userID even if a new list
    // replaces m_Response meanwhile.
    m_SelectSupporterInfo = *player;
    engine::GameObject* window = stacker->Push(prefSupporterInfo);
    m_FriendWindow = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = m_FriendWindow.Get();
    // Undoes the steps above: the list becomes usable again, and the stacker is popped only if the
    // push gave a window.
    if (!setup) {
        m_IsClose = false;
        if (window) stacker->Pop();
        return;
    }
    setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuFriendListController::OnClickSupporterInfo));
    // Pushed only after the window is known to work, and popped by CloseFriendWindow, which keeps
    // the back handlers paired with the windows.
    BackBtnMgr::Push(
        engine::IfAlive(this, [](HomeMenuFriendListController& s) { s.CloseFriendWindow(true); }));
    engine::GameObject* layout = setup->UIObject();
    HomeWindowUtil::SetActive(layout, "window/btn_remove/btn", true);
    engine::GameObject* vermin = HomeWindowUtil::Child(layout, "window/btn_vermin/btn");
    // Kept so that EraseVermin can disable the button during its request.
    verminButton = vermin ? vermin->GetComponent<engine::Button>() : nullptr;
    // A friend without vermin gets no vermin button, so the request cannot be started from there.
    HomeWindowUtil::SetActive(layout, "window/btn_vermin", player->vermin > 0);
    if (const auto* view = layout ? layout->GetComponent<QuestUIResult_FriendView>() : nullptr)
        view->Show(*player);
}

void HomeMenuFriendListController::OpenMonsterInfo(int index) {
    if (m_IsClose || static_cast<size_t>(index) >= m_Response.friendList.size()) return;
    const auto& player = m_Response.friendList[static_cast<size_t>(index)];
    if (!player) return;
    SupporterMonsterInfoController* info =
        friend_screen::PushMonsterInfo(m_Stacker.Get(), prefSupporterMonsterInfo, player);
    // m_IsClose is set only after this test, so a failed push needs nothing undone and leaves the
    // list usable.
    if (!info) return;
    m_IsClose = true;
    m_SupporterMonsterInfo = info;
    info->VerminMarkActive(player->vermin > 0);
    // The window's close button and the back key share one method, whose first call clears
    // m_SupporterMonsterInfo and so turns a second call into nothing.
    info->closeButtonClickDelegate = engine::IfAlive(this, &HomeMenuFriendListController::OnInfoClose);
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendListController::OnInfoClose));
}

// Presses during the window's closing animation do nothing.
void HomeMenuFriendListController::OnInfoClose() {
    SupporterMonsterInfoController* info = m_SupporterMonsterInfo.Get();
    if (!info) return;
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
    // Gives the list back its input: rows can be pressed and the list can be closed again.
    m_IsClose = false;
    SoundManager::PlaySE("COMMON_CANCEL", false);
    BackBtnMgr::Pop();
    // A function that does nothing, so the button of the closing window still has something to
    // call.
    info->closeButtonClickDelegate = [] {};
    m_SupporterMonsterInfo = nullptr;
}

void HomeMenuFriendListController::OnClickSupporterInfo(const std::string& value) {
    // While a removal or vermin request is running all buttons of the window are ignored, close
    // included.
    if (m_Requesting) return;
    UICommonMessageWindow* msg = m_Message.Get();
    if (value == "close") {
        CloseFriendWindow(true);
    } else if (value == "vermin") {
        EraseVermin();
    } else if (value == "remove" && msg) {
        // Removal needs the message window for its confirmation; without one the press has no
        // effect.
        msg->Open_NoYes(TextManager::GetText(AllText::HomeMenuFriendConfirmRemove), Size::LINE2,
                        engine::IfAlive(this, [](HomeMenuFriendListController& s, bool yes) {
                            SoundManager::PlaySE("COMMON_CANCEL", false);
                            if (UICommonMessageWindow* m = s.m_Message.Get()) m->Close();
                            if (!yes) return;
                            // Set only after the player has said yes, so answering no leaves the
                            // window's buttons working.
                            s.m_Requesting = true;
                            FriendTransactionManager::Instance().RemoveFriend(
                                s.m_SelectSupporterInfo.userID,
                                engine::IfAlive(&s, [](HomeMenuFriendListController& t,
                                                       const RemoveFriendTransaction::Response& r) {
                                    t.m_Requesting = false;
                                    UICommonMessageWindow* mm = t.m_Message.Get();
                                    // On failure the friend window stays open and, with
                                    // m_Requesting already cleared, the player can try again.
                                    if (friend_screen::ShowFailure(mm, r.Error)) return;
                                    // The reply holds the list without a further fetch, which is
                                    // why the window is closed below with refetch false.
                                    t.m_Response.friendList = r.friendList;
                                    const int count = static_cast<int>(t.m_Response.friendList.size());
                                    if (UICommonListWindow* w = t.m_ListWindow.Get()) {
                                        // The window is updated after m_Response, so redrawn rows
                                        // read the new list. If 19 friends remain of 20 and the
                                        // limit is 35, it gets 19 as row count and 19 with 35 for
                                        // the friend number.
                                        w->SetButtonNum({count});
                                        w->OnUpdateTab(0);
                                        w->FriendNum(count, t.m_MaxFriendNum);
                                    }
                                    if (mm)
                                        mm->Open_OK(TextManager::GetText(AllText::HomeMenuFriendRemove),
                                                    Size::LINE2, [mm] {
                                                        SoundManager::PlaySE("COMMON_CANCEL", false);
                                                        mm->Close();
                                                    });
                                    t.CloseFriendWindow(false);
                                }));
                        }));
    }
}

// Asks for the vermin of the selected friend to be cleared and reports the reward. Whatever the
// reply says, the friend window is closed at the end.
void HomeMenuFriendListController::EraseVermin() {
    m_Requesting = true;
    if (engine::Button* b = verminButton.Get()) b->interactable = false;
    // The back key's handler calls CloseFriendWindow directly, past the m_Requesting test, so the
    // key itself is switched off until the reply.
    BackBtnMgr::SetKeyEnable(false);
    FriendTransactionManager::Instance().VerminErase(
        m_SelectSupporterInfo.userID,
        engine::IfAlive(this, [](HomeMenuFriendListController& s, const FriendFarmIncentiveResponse& r) {
            // Both locks are released first, before the outcome is looked at, so an error cannot
            // leave the back key off.
            s.m_Requesting = false;
            BackBtnMgr::SetKeyEnable(true);
            UICommonMessageWindow* msg = s.m_Message.Get();
            std::string text;
            Size size = Size::LINE2;
            if (r.Error == eNetworkError::Success) {
                // The server grants the reward; this only reports it. A reply without one still
                // refreshes the list's vermin count.
                const auto reward = r.incentiveData ? ObjectDataFactory::Create(r.incentiveData->Category,
                                                                                r.incentiveData->ItemID,
                                                                                r.incentiveData->ItemNum)
                                                    : nullptr;
                if (reward) {
                    // A missing name or amount becomes empty text in the message.
                    text = engine::Format(TextManager::GetText(AllText::HomeMenuFriendVerminResult),
                                          reward->objectName().value_or(""),
                                          reward->objectNumWithUnit().value_or(""));
                    size = Size::LINE4;
                } else {
                    // Text stays empty here, so no message opens whose OK would refresh the list;
                    // it is fetched right away instead.
                    s.RequestFriendList();
                }
            } else if (static_cast<int>(r.Error) == kVerminNone) {
                text = TextManager::GetText(AllText::HomeMenuFriendVerminError);
            } else if (static_cast<int>(r.Error) == kVerminNoIncentive) {
                text = TextManager::GetText(AllText::HomeMenuFriendVerminIncentiveError);
            } else {
                // ShowFailure uses the message window itself, and the empty text keeps the block
                // below from opening a second message.
                friend_screen::ShowFailure(msg, r.Error);
            }
            if (msg && !text.empty())
                msg->Open_OK(text, size, engine::IfAlive(&s, [](HomeMenuFriendListController& t) {
                                 if (UICommonMessageWindow* m = t.m_Message.Get()) m->Close();
                                 // The list is fetched once the player confirms, for the reward
                                 // and for both vermin codes, so its vermin marks are brought up
                                 // to date.
                                 t.RequestFriendList();
                             }));
            // No refetch, because the branches above have arranged it where it is wanted.
            s.CloseFriendWindow(false);
        }));
}

// The close button and the back key pass true to refresh the list; the removal and vermin replies
// pass false because they see to the list themselves. A second call finds m_FriendWindow cleared
// and returns, so the stacker and back handler are popped once per window.
void HomeMenuFriendListController::CloseFriendWindow(bool refetch) {
    if (!m_FriendWindow) return;
    m_IsClose = false;
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
    m_FriendWindow = nullptr;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    // Lifts the lock that EraseVermin set, before the reference to the button is dropped.
    if (engine::Button* b = verminButton.Get()) b->interactable = true;
    verminButton = nullptr;
    if (refetch) RequestFriendList();
}

void HomeMenuFriendListController::OnFriendListClose() {
    // Also true while a friend or monster window is open, so the list closes only when nothing
    // covers it. Once set below it stays set, which stops a second close.
    if (m_IsClose) return;
    m_IsClose = true;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    // Pops only if Open obtained a list window.
    if (UIPopupWindowStacker* stacker = m_Stacker.Get(); stacker && m_ListWindow) stacker->Pop();
    engine::Object::Destroy(gameObject());
}
