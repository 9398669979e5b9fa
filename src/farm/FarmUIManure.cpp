/*
 * Runs the choice between normal manure and a skill manure for the player's current farm. Start
 * puts up the choice window, and OnSelect leads on either to the normal window, which reports back
 * through a callback, or to an item list whose pick goes through OnClickItemList, a yes/no
 * question and a server request. Popup windows and back-key handlers live on two separate stacks,
 * so a step that swaps windows pops the old entry of both before it pushes the new ones.
 * m_BackBtnFlg records whether the choice window's handler is still on the back-key stack.
 */
#include "farm/FarmUIManure.h"
#include "farm/FarmUIHelpers.h"

#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"

#include <algorithm>
#include <cmath>

#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "farm/FarmLogic.h"
#include "farm/FarmMain.h"
#include "farm/FarmTransactionManager.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {

using farm_ui::CurrentFarm;
using farm_ui::Held;
using farm_ui::ItemName;
using farm_ui::MessageWindow;
using farm_ui::Player;
using farm_ui::SaveRecord;
using farm_ui::ShowOK;

// Gives nullptr when the root is null or the path finds nothing, so the result of a failed lookup
// can be passed on without a check.
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A null setup gives a null layout, which Child and SetText accept.
engine::GameObject* Layout(UISetupObject* setup) {
    return setup ? setup->UIObject() : nullptr;
}

// Does nothing when the path or its Text component is absent, so a template without that label is
// left as it is.
void SetText(engine::GameObject* root, std::string_view path, const std::string& value) {
    if (engine::GameObject* go = Child(root, path))
        if (auto* text = go->GetComponent<engine::Text>()) text->text = value;
}

UIPopupWindowStacker* StackerOf(FarmMain* main) {
    return main ? main->Stacker() : nullptr;
}

}  // namespace

// ---- planting

int FarmUIManure::calcEnableSkillNum() {
    // Counts the item entries that can be used now, not the number of uses: with 3 pieces needed
    // and 7 held, an entry adds 1, not 2. Without a player the count is 0.
    auto player = Player();
    if (!player) return 0;
    int count = 0;
    for (const auto& item : player->itemList) {
        // A null entry and an item without a manure record both end up as a null manure, which the
        // test below skips.
        auto manure = item ? ItemDataManager::Instance()->GetManureMasterInfo(item->itemID) : nullptr;
        if (manure && manure->subCategory() == eManureCategory::SkillExp && item->num >= manure->num) ++count;
    }
    return count;
}

void FarmUIManure::Init(FarmMain* main) {
    m_FarmMain = main;
}

// Init has to run first: without a FarmMain there is no stacker, nothing is pushed and the object
// destroys itself at once.
void FarmUIManure::Start() {
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    engine::GameObject* go = stack ? stack->Push("Templates/Farm/FarmManureSelect") : nullptr;
    UISetupObject* setup = go ? go->GetComponent<UISetupObject>() : nullptr;
    if (!setup) {
        engine::Object::Destroy(gameObject());
        return;
    }
    setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIManure::OnSelect));
    // The handler and m_BackBtnFlg change together, because the exits read the flag to decide
    // whether there is an entry to pop.
    BackBtnMgr::Push(engine::IfAlive(this, &FarmUIManure::OnManureBackRequest));
    m_BackBtnFlg = true;
    m_PlayerFarmInfo = CurrentFarm();
    // The manure already set on the farm, or -1 without a farm. OnSelect tests this ID later to
    // refuse a second skill manure.
    m_ItemID = m_ItemIDPrev = m_PlayerFarmInfo ? m_PlayerFarmInfo->manureItemID : -1;
    engine::GameObject* ui = Layout(setup);
    if (engine::GameObject* bg = Child(ui, "BG"))
        UIUtil::SetButtonClickListener(bg->GetComponent<engine::Button>(),
                                       engine::IfAlive(this, &FarmUIManure::OnManureBackRequest));
    // The badge shows how many skill manures are usable and is hidden at 0.
    const int n = calcEnableSkillNum();
    if (engine::GameObject* badge = Child(ui, "window/new_arrivals")) {
        badge->SetActive(n > 0);
        SetText(badge, "Text_no", engine::Format("{0}", n));
    }
}

// Closing the choice window by its button, the background or the back key.
void FarmUIManure::OnManureBackRequest() {
    if (UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get())) stack->Pop();
    // Without the flag, a pop after this screen's entry has gone would take away a handler that
    // belongs to something else.
    if (m_BackBtnFlg) BackBtnMgr::Pop();
    m_BackBtnFlg = false;
    SEManager::Play("COMMON_CANCEL", false);
    engine::Object::Destroy(gameObject());
}

// Ends the screen without touching the popup stack and without a sound; the callers pop their
// window before they call it.
void FarmUIManure::Finish() {
    if (m_BackBtnFlg) BackBtnMgr::Pop();
    m_BackBtnFlg = false;
    engine::Object::Destroy(gameObject());
}

// Takes the name of the pressed button; a name other than the three below does nothing.
void FarmUIManure::OnSelect(const std::string& value) {
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    if (value == "close") {
        OnManureBackRequest();
    } else if (value == "normal") {
        auto tabs = UIItemListWindow::GetItemList_ManureNormal();
        // Only the first entry of the first tab is used for normal manure, so that entry alone
        // decides whether there is any. Each level is checked before the next is read, since
        // front() on an empty container is undefined.
        if (tabs.empty() || tabs.front().itemList.empty() || !tabs.front().itemList.front()) {
            ShowOK(TextManager::GetText(AllText::FarmManuerError_ManureNormalEmpty),
                   UICommonMessageWindow::Size::LINE2, engine::IfAlive(this, [](FarmUIManure& s) {
                       // The choice window and its handler are both still in place here: this pop
                       // removes the window, and Finish removes the handler.
                       if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
                       s.Finish();
                   }));
            return;
        }
        if (!stack) return;
        // The choice window and its handler leave first, because FarmUIManure_Normal::Init pushes
        // a handler of its own for the new window.
        stack->Pop();
        if (m_BackBtnFlg) BackBtnMgr::Pop();
        m_BackBtnFlg = false;
        engine::GameObject* go = stack->Push("Templates/Farm/FarmManureNormal");
        if (!go) return;
        go->AddComponent<FarmUIManure_Normal>()->Init(
            tabs.front().itemList.front()->itemID,
            engine::IfAlive(this, [](FarmUIManure& s, const std::string& v) {
                // The normal window pops its own handler after this call, so none is popped here.
                // The farm's rank may have risen in that window, which is why the ridge is updated
                // before the screen goes.
                if (v != "close") return;
                if (FarmMain* main = s.m_FarmMain.Get())
                    if (s.m_PlayerFarmInfo) main->UpdateRidgeRank(*s.m_PlayerFarmInfo);
                if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
                engine::Object::Destroy(s.gameObject());
            }));
    } else if (value == "skill") {
        auto tabs = UIItemListWindow::GetItemList_ManureSkill();
        // Tabs can exist and still hold nothing, so each one is tested. With no tabs at all,
        // all_of gives true, and that counts as empty too.
        const bool empty =
            std::all_of(tabs.begin(), tabs.end(), [](const auto& t) { return t.itemList.empty(); });
        auto closeAll = engine::IfAlive(this, [](FarmUIManure& s) {
            if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
            s.Finish();
        });
        if (empty) {
            ShowOK(TextManager::GetText(AllText::FarmManureError_ManureSkillEmpty),
                   UICommonMessageWindow::Size::LINE2, closeAll);
            return;
        }
        // m_ItemID still holds what Start read from the farm. If it names a known item, a manure
        // is already set, and the message names it instead of opening the list.
        if (ItemDataManager::Instance()->GetItemMasterInfo(m_ItemID)) {
            DebugMgr::Log("ItemId : " + std::to_string(m_ItemID));
            ShowOK(
                engine::Format(TextManager::GetText(AllText::FarmManureError_SetSkill), ItemName(m_ItemID)),
                UICommonMessageWindow::Size::LINE2, closeAll);
            return;
        }
        if (!stack) return;
        stack->Pop();
        for (auto& tab : tabs)
            tab.delegateButtonCustom = [](engine::GameObject* row, const PlayerItemInfo& item,
                                          const ItemMasterInfo&) {
                auto manure = ItemDataManager::Instance()->GetManureMasterInfo(item.itemID);
                // An item without a manure record is treated as needing 1 piece.
                const int need = manure ? manure->num : 1;
                // Names line up: padded to 12 characters with ideographic spaces.
                std::string name = ItemName(item.itemID);
                // The length is taken in UTF-16 units and U+3000 is one such unit, so the loop
                // adds the right number: a name of 5 units gets 7 spaces, and one of 12 or more
                // stays as it is.
                for (std::size_t n = engine::Utf8::Utf16Length(name); n < 12; ++n) name += "\u3000";
                SetText(row, "list/Text_01", name);
                SetText(
                    row, "list/Text_04",
                    engine::Format(TextManager::GetText(AllText::FarmMenu_SkillBtnTitle), item.num, need));
                // One test drives both the text colour and the button: with 2 held and 3 needed,
                // the counts turn red and the row can't be pressed.
                const bool enough = item.num >= need;
                // The held and needed counts stand where the plain count would.
                if (engine::GameObject* count = Child(row, "list/Text_03")) count->SetActive(false);
                if (engine::GameObject* text = Child(row, "list/Text_04")) {
                    text->SetActive(true);
                    if (auto* t = text->GetComponent<engine::Text>())
                        t->color = enough ? engine::Color{1.0f, 1.0f, 0.447f, 1.0f}
                                          : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
                }
                if (auto* button = row->GetComponentInChildren<engine::Button>(true))
                    button->interactable = enough;
                for (const char* name : {"icon_sale", "icon_new"})
                    if (engine::GameObject* icon = Child(row, name)) icon->SetActive(false);
            };
        if (m_BackBtnFlg) BackBtnMgr::Pop();
        m_BackBtnFlg = false;
        engine::GameObject* go = stack->Push("Templates/UI/UIItemListWindow");
        if (UIItemListWindow* picker = go ? go->GetComponent<UIItemListWindow>() : nullptr) {
            // The tabs are moved into the list here and must not be read afterwards.
            picker->Init(std::move(tabs), engine::IfAlive(this, &FarmUIManure::OnClickItemList), nullptr,
                         false);
            // This entry belongs to the list window. m_BackBtnFlg stays false for it, so the exits
            // from the list pop it directly instead of going through Finish.
            BackBtnMgr::Push(engine::IfAlive(this, [](FarmUIManure& s) {
                BackBtnMgr::Pop();
                if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
                SEManager::Play("COMMON_CANCEL", false);
                engine::Object::Destroy(s.gameObject());
            }));
        }
    }
}

// Takes the pick from the list; a negative ID means that the list is to be closed without one.
void FarmUIManure::OnClickItemList(int item_id) {
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    if (item_id < 0) {
        if (stack) stack->Pop();
        BackBtnMgr::Pop();
        engine::Object::Destroy(gameObject());
        return;
    }
    auto manure = ItemDataManager::Instance()->GetManureMasterInfo(item_id);
    auto player = Player();
    // The amount is checked again against the player's items, so the question isn't asked when
    // fewer than the needed pieces are held.
    if (!manure || !player || Held(*player, item_id) < manure->num) return;
    // Set before the answer is known, as the yes branch and the server reply both read the ID from
    // here.
    m_ItemID = item_id;
    DebugMgr::Log("item id " + std::to_string(item_id));
    UICommonMessageWindow* win = MessageWindow();
    if (!win) return;
    // Lies on top of the list's handler while the question is open, so the back key closes the
    // question and not the list. An answer by button pops this same entry.
    BackBtnMgr::Push([] {
        if (UICommonMessageWindow* w = MessageWindow()) w->Close();
        SEManager::Play("COMMON_CANCEL", false);
        BackBtnMgr::Pop();
    });
    win->Open_YesNo(
        engine::Format(TextManager::GetText(AllText::FarmManureConfirm_SkillItem), ItemName(item_id)),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [](FarmUIManure& s, bool yes) {
            if (UICommonMessageWindow* w = MessageWindow()) w->Close();
            BackBtnMgr::Pop();
            // After a no, the list and its handler are still in place and another item can be
            // picked.
            if (!yes) {
                SEManager::Play("COMMON_CANCEL", false);
                return;
            }
            // The list window goes now, but its back-key entry stays until done runs after the
            // reply.
            if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
            const int farmID = s.m_PlayerFarmInfo ? s.m_PlayerFarmInfo->farmID : 0;
            FarmTransactionManager::Instance().AddManureSkill(
                farmID, s.m_ItemID, engine::IfAlive(&s, [](FarmUIManure& me, const BaseResponse& answer) {
                    // Both ways end with the list's back-key entry and the screen gone.
                    auto done = engine::IfAlive(&me, [](FarmUIManure& m) {
                        BackBtnMgr::Pop();
                        engine::Object::Destroy(m.gameObject());
                    });
                    // No item has been removed and the farm record is unchanged at this point, so
                    // a failure needs only the message.
                    if (answer.Error != eNetworkError::Success) {
                        ShowOK(TextManager::GetText(AllText::FarmManureError_NetSkill),
                               UICommonMessageWindow::Size::LINE2, done);
                        return;
                    }
                    // The local data follows only after the server's success: the needed pieces
                    // leave the player's items and the farm takes the manure's ID. SaveRecord
                    // comes after both changes.
                    auto player = Player();
                    auto manure = ItemDataManager::Instance()->GetManureMasterInfo(me.m_ItemID);
                    if (player && manure) player->RemoveItem(me.m_ItemID, manure->num);
                    if (me.m_PlayerFarmInfo) me.m_PlayerFarmInfo->manureItemID = me.m_ItemID;
                    SaveRecord();
                    ShowOK(
                        engine::Format(TextManager::GetText(AllText::FarmManureConfirm_AchieveMaxLevelSkill),
                                       ItemName(me.m_ItemID)),
                        UICommonMessageWindow::Size::LINE2, done);
                }));
        }));
}
