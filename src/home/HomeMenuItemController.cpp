/*
 * Runs the item menu as popups on one stacker: main menu, item list, then a quantity window and
 * confirmation for a sale, or a confirmation alone for a bonus ticket, and an OK dialog for the
 * outcome. Each window's reference is set while it is open and guards its handlers against
 * repeated clicks. Closing clears the reference and pops the stacker's top window, so windows must
 * close from the top down. The sale window and the confirmation also push a back-key handler,
 * popped when they close. m_IsBusy blocks answers from sending a request until its reply.
 */
#include "home/HomeMenuItemController.h"

#include "data/ItemLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/PlayerTransactionManager.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeItemList.h"
#include "home/HomeTimeLimit.h"
#include "home/HomeWindowUtil.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICount.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

namespace {

// Null while the window is not open, so callers of the public layout getters must expect null.
engine::GameObject* LayoutOf(const engine::Ref<UISetupObject>& ref) {
    UISetupObject* setup = ref.Get();
    return setup ? setup->UIObject() : nullptr;
}

std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

}  // namespace

// The stacker must exist before the main menu can be pushed on it. If either template fails,
// m_MainMenu stays empty and IsOpen() reports false.
void HomeMenuItemController::Start() {
    RegisterUIComponents();
    if (engine::GameObject* go = engine::Template::Instantiate(prefUIPopupStacker, transform()))
        m_PopupStacker = go->GetComponent<UIPopupWindowStacker>();
    UIPopupWindowStacker* stacker = m_PopupStacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefMainMenu) : nullptr;
    m_MainMenu = window ? window->GetComponent<UISetupObject>() : nullptr;
    if (UISetupObject* setup = m_MainMenu.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuItemController::OnClick_MainMenu));
    HomeItemList::SetMenuIcons(LayoutOf(m_MainMenu));
}

// onClose runs even when nothing was open, so the caller gets its callback in both cases. By then
// the reference is cleared and IsOpen() is false.
void HomeMenuItemController::Close(Action onClose) {
    if (m_MainMenu) {
        m_MainMenu = nullptr;
        if (UIPopupWindowStacker* stacker = m_PopupStacker.Get()) stacker->Pop();
    }
    if (onClose) onClose();
}

engine::GameObject* HomeMenuItemController::MainMenuLayout() const {
    return LayoutOf(m_MainMenu);
}
engine::GameObject* HomeMenuItemController::SaleLayout() const {
    return LayoutOf(m_ItemSaleWindow);
}
engine::GameObject* HomeMenuItemController::ConfirmLayout() const {
    return LayoutOf(m_ConfirmDialog);
}
engine::GameObject* HomeMenuItemController::OKLayout() const {
    return LayoutOf(m_OKDialog);
}

// After the first "close", m_IsCloseRequested stays set: requestClose is not called again and the
// category buttons stop responding while the owner closes the menu.
void HomeMenuItemController::OnClick_MainMenu(const std::string& name) {
    if (!m_MainMenu || m_IsCloseRequested) return;
    if (name == "close") {
        m_IsCloseRequested = true;
        if (requestClose) requestClose();
        return;
    }
    // Button names are single digits that become the category index: "3" gives '3' - '0' = 3.
    // Longer names and digits above "5" are ignored.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '5') OpenItemList(name[0] - '0');
}

void HomeMenuItemController::OpenItemList(int category) {
    if (m_ItemList) return;
    // The list reports its clicks to OnClick_ItemList and has its item buttons set up through
    // UpdateItemButton.
    m_ItemList = HomeItemList::Open(m_PopupStacker.Get(), prefUIItemList, category,
                                    engine::IfAlive(this, &HomeMenuItemController::OnClick_ItemList),
                                    engine::IfAlive(this, &HomeMenuItemController::UpdateItemButton));
}

void HomeMenuItemController::UpdateItemButton(engine::GameObject* button, const PlayerItemInfo& item,
                                              const ItemMasterInfo& master) {
    HomeItemList::SetDescriptionOnLongPress(button, item, master);
}

// Called for the list's own close and again after a successful reply. The guard matters in the
// second case: with the list already gone, the pop would take the main menu.
void HomeMenuItemController::CloseItemList() {
    if (!m_ItemList) return;
    m_ItemList = nullptr;
    if (UIPopupWindowStacker* stacker = m_PopupStacker.Get()) stacker->Pop();
}

// A negative idx is the list's close signal; other values are item IDs. Bonus tickets go straight
// to a confirmation, the remaining categories to the sale window.
void HomeMenuItemController::OnClick_ItemList(int idx) {
    if (!m_ItemList) return;
    if (idx < 0) {
        CloseItemList();
        return;
    }
    auto master = ItemLogic::GetItemMasterInfo(idx);
    if (!master) return;
    if (master->category == eItemCategory::BonusTicket)
        OpenTicketConfirm(idx);
    else
        OpenItemSaleWindow(idx);
}

// An item with a sell price below 1 cannot be sold, so choosing it opens nothing. All checks come
// before the members are written, so a refused call leaves the earlier selection untouched.
void HomeMenuItemController::OpenItemSaleWindow(int itemID) {
    auto master = ItemLogic::GetItemMasterInfo(itemID);
    auto player = Player();
    UIPopupWindowStacker* stacker = m_PopupStacker.Get();
    if (!master || master->sellPrice < 1 || !player || !stacker || m_ItemSaleWindow) return;
    m_ItemID = itemID;
    m_ItemMax = PlayerLogic::GetObjectNum(*player, eObjectType::Item, itemID);
    m_ItemNum = 1;
    // Worked out once per opening. The total in this window and the one in the confirmation both
    // use this value, so they agree even if time passes between them.
    m_ItemSellPrice = ItemLogic::CalcItemSellPrice(*master, GlobalMgr::GetNow());

    engine::GameObject* window = stacker->Push(prefItemSaleWindow);
    m_ItemSaleWindow = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = m_ItemSaleWindow.Get();
    if (!setup) return;
    setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuItemController::OnClick_ItemSale));
    // The back key goes through the same handler as the close button and so obeys the same guards.
    // CloseItemSaleWindow pops this entry.
    BackBtnMgr::Push(engine::IfAlive(this, [](HomeMenuItemController& s) { s.OnClick_ItemSale("close"); }));
    engine::GameObject* layout = setup->UIObject();
    HomeWindowUtil::SetText(layout, "Text_name", master->name);
    HomeWindowUtil::SetText(layout, "Text_use2", TextManager::GetText("CommonSaleNum"));
    HomeWindowUtil::SetText(layout, "Text_no",
                            engine::Format(TextManager::GetText("CommonItemNumFormat"), m_ItemMax));
    HomeWindowUtil::SetText(layout, "Text_j_have02",
                            engine::Format(TextManager::GetText("CommonGMFormat"), player->gm));
    if (engine::GameObject* plus = HomeWindowUtil::Child(layout, "btn_plus/btn"))
        m_CountPlus = Util::AddComponentOnce<UICount>(plus);
    if (engine::GameObject* minus = HomeWindowUtil::Child(layout, "btn_minus/btn"))
        m_CountSub = Util::AddComponentOnce<UICount>(minus);
    InitCounters();
    UpdateSaleQuantity();
}

// Both counters start from the current quantity, with their limits in opposite order: plus counts
// up to m_ItemMax, minus down to 1. With 4 chosen out of 10, plus gets 4, 1, 10 and minus gets 4,
// 10, 1.
void HomeMenuItemController::InitCounters() {
    const float max = static_cast<float>(m_ItemMax);
    const float num = static_cast<float>(m_ItemNum);
    if (UICount* plus = m_CountPlus.Get()) plus->Init(num, 1.0f, max, 1.0f, true);
    if (UICount* minus = m_CountSub.Get()) minus->Init(num, max, 1.0f, 1.0f, true);
}

// The total is the quantity times the unit price fixed at opening: 3 items at 120 show 360.
void HomeMenuItemController::UpdateSaleQuantity() {
    engine::GameObject* layout = SaleLayout();
    HomeWindowUtil::SetText(layout, "Text_use",
                            engine::Format(TextManager::GetText("CommonItemNumFormat"), m_ItemNum));
    HomeWindowUtil::SetText(
        layout, "Text_j",
        engine::Format(TextManager::GetText("CommonGMFormat"), m_ItemNum * m_ItemSellPrice));
}

// Polls the counters while the sale window is open; plus wins if both are pressed. With neither
// pressed, both are restarted every frame. Without that, raising the quantity from 1 to 5 with
// plus would leave minus still counting from 1.
void HomeMenuItemController::Update() {
    if (!m_ItemSaleWindow) return;
    UICount* plus = m_CountPlus.Get();
    UICount* minus = m_CountSub.Get();
    if (plus && plus->Pressed) {
        // The counter holds a float; the cast drops any fraction, so the quantity stays a whole
        // number.
        m_ItemNum = static_cast<int>(plus->Count);
        UpdateSaleQuantity();
    } else if (minus && minus->Pressed) {
        m_ItemNum = static_cast<int>(minus->Count);
        UpdateSaleQuantity();
    } else {
        // Both start again from the quantity shown.
        InitCounters();
    }
}

// The counters sit on this window's buttons, so their references are dropped along with it. The
// pop relies on this window being on top, so a confirmation above it has to be closed first.
void HomeMenuItemController::CloseItemSaleWindow() {
    if (!m_ItemSaleWindow) return;
    m_ItemSaleWindow = nullptr;
    m_CountPlus = nullptr;
    m_CountSub = nullptr;
    if (UIPopupWindowStacker* stacker = m_PopupStacker.Get()) stacker->Pop();
    BackBtnMgr::Pop();
}

// Ignored while the confirmation is open: that dialog lies above this window, and a close here
// would pop the dialog instead.
void HomeMenuItemController::OnClick_ItemSale(const std::string& name) {
    if (!m_ItemSaleWindow || m_ConfirmDialog) return;
    if (name == "close") {
        CloseItemSaleWindow();
        SoundManager::PlaySE("COMMON_CANCEL", false);
    } else if (name == "sale") {
        auto master = ItemLogic::GetItemMasterInfo(m_ItemID);
        OpenConfirm(
            engine::Format(TextManager::GetText("HomeMenuItem_SellItemConfirm"),
                           master ? master->name : std::string(), m_ItemNum, m_ItemNum * m_ItemSellPrice),
            engine::IfAlive(this, &HomeMenuItemController::OnConfirmSale));
    }
}

// A ticket needs no quantity step, since its request takes only the item ID kept here for
// OnConfirmTicket.
void HomeMenuItemController::OpenTicketConfirm(int itemID) {
    auto master = ItemLogic::GetItemMasterInfo(itemID);
    if (!master || m_ConfirmDialog) return;
    m_ItemID = itemID;
    auto player = Player();
    m_ItemMax = player ? PlayerLogic::GetObjectNum(*player, eObjectType::Item, itemID) : 0;
    OpenConfirm(engine::Format(TextManager::GetText("HomeMenuItem_UseBonusTicketConfirm"), master->name),
                engine::IfAlive(this, &HomeMenuItemController::OnConfirmTicket));
}

// Shared by the sale and the ticket question. One handler serves both the buttons and the back
// key, which arrives as "cancel", so a handler must treat that name as a refusal. If the window
// cannot be made, no back-key entry is pushed, which matches CloseConfirm doing nothing.
void HomeMenuItemController::OpenConfirm(const std::string& message,
                                         std::function<void(const std::string&)> handler) {
    UIPopupWindowStacker* stacker = m_PopupStacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefYesNo) : nullptr;
    m_ConfirmDialog = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = m_ConfirmDialog.Get();
    if (!setup) return;
    setup->SetOnClick_Button(handler);
    BackBtnMgr::Push([handler] { handler("cancel"); });
    if (engine::GameObject* text = HomeWindowUtil::FindDeep(setup->UIObject(), "Text_02"))
        HomeWindowUtil::SetText(text, "", message);
}

void HomeMenuItemController::CloseConfirm() {
    if (!m_ConfirmDialog) return;
    m_ConfirmDialog = nullptr;
    if (UIPopupWindowStacker* stacker = m_PopupStacker.Get()) stacker->Pop();
    BackBtnMgr::Pop();
}

// The confirmation closes before the error dialog is pushed; the other way round, the pop would
// take the error dialog. After a failure the windows below stay open, so the player can try again.
bool HomeMenuItemController::TakeReply(eNetworkError error) {
    m_IsBusy = false;
    CloseConfirm();
    if (error == eNetworkError::Success) return true;
    OpenOK(TextManager::GetText("CommonError_Network"));
    return false;
}

// While a request runs every answer is dropped, including the back key's "cancel". The dialog
// therefore stays up until TakeReply closes it, and a second "ok" cannot send the request twice.
bool HomeMenuItemController::TakeConfirmAnswer(const std::string& name) {
    if (!m_ConfirmDialog || m_IsBusy) return false;
    if (name == "cancel") {
        CloseConfirm();
        SoundManager::PlaySE("COMMON_CANCEL", false);
        return false;
    }
    return name == "ok";
}

void HomeMenuItemController::OnConfirmSale(const std::string& name) {
    if (!TakeConfirmAnswer(name)) return;
    // Set before the call, because a reply delivered during it clears the flag; setting it
    // afterwards would then leave the menu blocked.
    m_IsBusy = true;
    PlayerTransactionManager::Instance().SellItem(
        m_ItemID, m_ItemNum,
        engine::IfAlive(this, [](HomeMenuItemController& s, const BaseResponse& response) {
            // The result text only for a sale that happened; a refused sale leaves the sale window.
            if (!s.TakeReply(response.Error)) return;
            // The confirmation is already gone here, so the sale window and then the list are each
            // on top when popped. The result dialog has to come last, or these pops would remove
            // it.
            s.CloseItemSaleWindow();
            s.CloseItemList();
            s.OpenOK(TextManager::GetText("HomeMenuItem_SellItemResult"));
        }));
}

void HomeMenuItemController::OnConfirmTicket(const std::string& name) {
    if (!TakeConfirmAnswer(name)) return;
    m_IsBusy = true;
    // Copied so that the result names the ticket this request was made for, whatever m_ItemID
    // holds when the reply comes.
    const int itemID = m_ItemID;
    PlayerTransactionManager::Instance().UseBonusTicket(
        itemID, engine::IfAlive(this, [itemID](HomeMenuItemController& s, const UseBonusTicketResponse& r) {
            if (!s.TakeReply(r.Error)) return;
            s.CloseItemList();
            // The request succeeded, but the reply reports a ticket in effect. The text then gives
            // that ticket's name and remaining time, not the chosen ticket's; without ticket data
            // both are left empty.
            if (r.result == UseBonusTicketResponse::eResult::InEffect) {
                const auto& other = r.playerBonusTicketInfoInEffect;
                auto otherMaster = other ? ItemLogic::GetItemMasterInfo(other->itemID) : nullptr;
                const std::string left =
                    other ? HomeTimeLimitString(other->endTime, GlobalMgr::GetNow()) : std::string();
                s.OpenOK(engine::Format(TextManager::GetText("HomeMenuItem_UseBonusTicketResult_InEffect"),
                                        otherMaster ? otherMaster->name : std::string(), left));
            } else {
                auto master = ItemLogic::GetItemMasterInfo(itemID);
                auto ticket = ItemLogic::GetBonusTicketMasterInfo(itemID);
                s.OpenOK(engine::Format(TextManager::GetText("HomeMenuItem_UseBonusTicketResult_Success"),
                                        master ? master->name : std::string(),
                                        ticket ? ticket->durationHour : 0));
            }
        }));
}

// Switches the back key off instead of pushing a handler, so the dialog is left through its
// button, which switches the key on again. If the window cannot be made, the key is left alone,
// since there would be no button to restore it.
void HomeMenuItemController::OpenOK(const std::string& message) {
    UIPopupWindowStacker* stacker = m_PopupStacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefOK) : nullptr;
    m_OKDialog = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = m_OKDialog.Get();
    if (!setup) return;
    BackBtnMgr::SetKeyEnable(false);
    setup->SetOnClick_Button(engine::IfAlive(this, [](HomeMenuItemController& s, const std::string&) {
        // Drops a second click, which would otherwise pop the window underneath.
        if (!s.m_OKDialog) return;
        s.m_OKDialog = nullptr;
        if (UIPopupWindowStacker* st = s.m_PopupStacker.Get()) st->Pop();
        BackBtnMgr::SetKeyEnable(true);
    }));
    if (engine::GameObject* text = HomeWindowUtil::FindDeep(setup->UIObject(), "Text_02"))
        HomeWindowUtil::SetText(text, "", message);
}
