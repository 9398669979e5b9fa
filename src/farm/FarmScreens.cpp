/*
 * Runs the farm's planting, harvest, manure and expansion windows. The first three push window
 * templates onto FarmMain's stacker, receive button presses as strings such as "ok" and "close",
 * and pass the outcome to the player's farm record and to FarmMain for redrawing. Windows and
 * back-key entries live on two separate stacks, so a way out that closes a window also has to
 * release the entry pushed for it. Callbacks into a screen are wrapped in IfAlive, since a press
 * or a server answer can arrive after the screen is destroyed.
 */
#include "farm/FarmScreens.h"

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

// Passes null through: a null root or a path that is not found gives null, and the helpers below
// build on this instead of checking the window themselves.
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The object returned here is the root from which a window's child paths are resolved. A null
// setup gives a null root, which Child accepts.
engine::GameObject* Layout(UISetupObject* setup) {
    return setup ? setup->UIObject() : nullptr;
}

// A path missing from the layout, or a child without a Text, is skipped silently, so a misspelled
// path shows up as text that does not change and not as an error.
void SetText(engine::GameObject* root, std::string_view path, const std::string& value) {
    if (engine::GameObject* go = Child(root, path))
        if (auto* text = go->GetComponent<engine::Text>()) text->text = value;
}

// Sets a gauge bar's length as a fraction of its layout width. Negative fractions become 0 so the
// bar is not mirrored; fractions above 1 are not cut.
void SetScaleX(engine::GameObject* root, std::string_view path, float x) {
    if (engine::GameObject* go = Child(root, path))
        go->transform()->SetLocalScale({std::max(0.0f, x), 1.0f, 1.0f});
}

std::string Rm(int n) {
    return engine::Format(TextManager::GetText(AllText::CommonRMFormat), n);
}

// Gives an empty string for an id without master data, so callers can put the result straight into
// a text.
std::string ItemName(int itemID) {
    auto master = ItemDataManager::Instance()->GetItemMasterInfo(itemID);
    return master ? master->name : std::string();
}

// An item without an entry in the player's record counts as 0 held.
int Held(const PlayerInfo& player, int itemID) {
    auto item = player.GetItemInfoByItemID(itemID);
    return item ? item->num : 0;
}

std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// Picks the farm by the player's current farmID; null without a player, so callers test the
// result.
std::shared_ptr<PlayerFarmInfo> CurrentFarm() {
    auto player = Player();
    return player ? player->GetFarmInfo(player->farmID) : nullptr;
}

// Callbacks look the window up again through this instead of keeping the pointer, so a window that
// has gone by the time the player answers is noticed.
UICommonMessageWindow* MessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

// A message with OK; `then` runs once it is closed (at once without a message window).
void ShowOK(const std::string& text, UICommonMessageWindow::Size size, std::function<void()> then) {
    UICommonMessageWindow* win = MessageWindow();
    if (!win) {
        if (then) then();
        return;
    }
    // The message closes before `then` runs. In the other order, a follow-up that opens a new
    // message in this shared window would have it closed again at once.
    win->Open_OK(text, size, [then] {
        if (UICommonMessageWindow* w = MessageWindow()) w->Close();
        if (then) then();
    });
}

// Callers finish their changes to the record before calling this: it hands the record to
// PlayerDataManager and then asks for the save.
void SaveRecord() {
    if (auto player = Player()) PlayerDataManager::Instance()->SetPlayerInfo(player);
    PlayerTransactionManager::Instance().SavePlayerInfo();
}

// Accepts null because the handle to FarmMain can come back empty; the screens then skip their
// window work.
UIPopupWindowStacker* StackerOf(FarmMain* main) {
    return main ? main->Stacker() : nullptr;
}

}  // namespace

// ---- planting

int FarmUIPlant_NumSelect::GetSizePlantNum(int size) {
    // An unknown size gives 0 plots, which in turn holds the plantable count at 0.
    auto sizeMast = FarmLogic::GetFarmSizeMasterInfo(size);
    return sizeMast ? FarmLogic::CalcFarmPlantNum(*sizeMast) : 0;
}

// The limit is the smaller of plots and held units: 9 plots and 20 held give 9, 9 plots and 4 held
// give 4.
int FarmUIPlant_NumSelect::Max() const {
    return std::min(GetSizePlantNum(m_PlayerFarmInfo ? m_PlayerFarmInfo->size : 0), m_ItemMax);
}

// This component sits on the count window itself and reports to its owner through func with "ok"
// or "close". The held amount is read once here, and the count starts at 0, so the player has to
// raise it before "ok" has an effect.
void FarmUIPlant_NumSelect::Init(std::shared_ptr<PlayerFarmInfo> farm, int item_id,
                                 std::function<void(const std::string&)> func) {
    auto player = Player();
    m_ItemID = item_id;
    m_ItemMax = player ? Held(*player, item_id) : 0;
    m_ItemNum = 0;
    m_PlayerFarmInfo = std::move(farm);
    m_FeedInfo = ItemDataManager::Instance()->GetFeedMasterInfo(item_id);
    m_OnClickOther = std::move(func);
    // The back key takes the same route as the "close" button: the owner is told first and pops
    // the window, then this entry is dropped. No member is used after the owner's callback.
    BackBtnMgr::Push(engine::IfAlive(this, [](FarmUIPlant_NumSelect& s) {
        if (s.m_OnClickOther) s.m_OnClickOther("close");
        BackBtnMgr::Pop();
    }));
    m_UISetup = gameObject()->GetComponent<UISetupObject>();
    if (UISetupObject* setup = m_UISetup.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIPlant_NumSelect::OnClick));
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetText(ui, "Text_name", ItemName(item_id));
    SetText(ui, "Text_type", m_FeedInfo ? m_FeedInfo->subCategoryName() : std::string());
    SetText(ui, "Text_no", Rm(m_ItemMax));
    SetText(ui, "Text_use", Rm(0));
    SetText(ui, "Text_time", "00:00:00");
}

void FarmUIPlant_NumSelect::Refresh() {
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetText(ui, "Text_use", Rm(m_ItemNum));
    const int minutes = m_ItemNum * (m_FeedInfo ? static_cast<int>(std::trunc(m_FeedInfo->harvestTime)) : 0);
    SetText(ui, "Text_time", FarmLogic::TimerText(engine::TimeSpan::FromMinutes(minutes)));
}

void FarmUIPlant_NumSelect::OnClick(const std::string& value) {
    // Once a request is out, further presses are ignored, so the same planting is not sent twice.
    if (m_Sent) return;
    const int max = Max();
    if (value == "plus") {
        // The count moves in a ring from 0 to max. With max 9, a plus on 9 gives 10 % 10 = 0. With
        // max 0 the divisor is 1 and the count stays 0.
        m_ItemNum = (m_ItemNum + 1) % (max + 1);
        Refresh();
    } else if (value == "minus") {
        // Adding max is one step back in a ring of max + 1 and avoids a negative remainder: with
        // max 9, 0 becomes 9 % 10 = 9 and 5 becomes 14 % 10 = 4.
        m_ItemNum = (m_ItemNum + max) % (max + 1);
        Refresh();
    } else if (value == "ok") {
        if (m_ItemNum < 1 || !m_PlayerFarmInfo) return;
        m_Sent = true;
        FarmTransactionManager::Instance().UpdateFarmPlant(
            m_PlayerFarmInfo->farmID, m_ItemID, m_ItemNum, GlobalMgr::GetNow(),
            engine::IfAlive(this, [](FarmUIPlant_NumSelect& s, const UpdateFarmPlantResponse&) {
                // The owner hears "ok" with the answer and not with the press; until then the
                // window stays on the stack.
                if (s.m_OnClickOther) s.m_OnClickOther("ok");
            }));
        // The back-key entry goes as soon as the request is out, so this window's close handler
        // can't run while the answer is pending.
        BackBtnMgr::Pop();
    } else if (value == "close") {
        if (m_OnClickOther) m_OnClickOther("close");
        BackBtnMgr::Pop();
    }
}

// Has to run before Start, which needs FarmMain's stacker: without it no list opens and the screen
// object destroys itself.
void FarmUIPlant::Init(FarmMain* main, std::shared_ptr<PlayerInfo> player) {
    m_FarmMain = main;
    m_PlayerInfo = std::move(player);
    m_PlayerFarmInfo = m_PlayerInfo ? m_PlayerInfo->GetFarmInfo(m_PlayerInfo->farmID) : nullptr;
}

// Opens the item list as the first step of planting. If that window can't be made there is nothing
// left to show, and the screen removes itself.
void FarmUIPlant::Start() {
    DebugMgr::Log("Plant start");
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    engine::GameObject* go = stack ? stack->Push("Templates/UI/UIItemListWindow") : nullptr;
    UIItemListWindow* picker = go ? go->GetComponent<UIItemListWindow>() : nullptr;
    if (!picker) {
        engine::Object::Destroy(gameObject());
        return;
    }
    auto tabs = UIItemListWindow::GetItemList_FeedPlantable();
    for (auto& tab : tabs)
        tab.delegateButtonCustom = [](engine::GameObject* row, const PlayerItemInfo&, const ItemMasterInfo&) {
            for (const char* name : {"icon_sale", "icon_new"})
                if (engine::GameObject* icon = Child(row, name)) icon->SetActive(false);
        };
    picker->Init(std::move(tabs), engine::IfAlive(this, &FarmUIPlant::OnClickItemList), nullptr, true);
    go->transform()->SetLocalPosition(go->transform()->localPosition() + engine::Vector3{0.0f, 0.0f, -10.0f});
}

// Ends planting from either step by popping whichever window is on top. Back-key entries are left
// alone here; the count window drops its own right after its callback returns.
void FarmUIPlant::Close() {
    if (UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get())) stack->Pop();
    SEManager::Play("COMMON_CANCEL", false);
    engine::Object::Destroy(gameObject());
}

void FarmUIPlant::OnClickItemList(int item_id) {
    // A negative id is the list's way of saying it was closed without a pick.
    if (item_id < 0) {
        Close();
        return;
    }
    auto feed = ItemDataManager::Instance()->GetFeedMasterInfo(item_id);
    if (!feed || !m_PlayerFarmInfo) return;
    if (m_PlayerFarmInfo->farmRank < feed->farmRank) {
        ShowOK(TextManager::GetText(AllText::FarmPlantError_FailedFarmRank),
               UICommonMessageWindow::Size::LINE2, nullptr);
        return;
    }
    auto rank = FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank);
    // At or above downExp the count window opens directly; below it the player is asked first.
    // With a downExp of 20, an experience of 20 passes and 19 asks. Without rank data there is
    // nothing to compare, so that passes too.
    if (!rank || m_PlayerFarmInfo->farmExp >= rank->downExp) {
        OpenCount(item_id);
        return;
    }
    UICommonMessageWindow* win = MessageWindow();
    if (!win) return;
    win->Open_YesNo(TextManager::GetText(AllText::FarmManureConfirm_Rough),
                    UICommonMessageWindow::Size::LINE4,
                    engine::IfAlive(this,
                                    [item_id](FarmUIPlant& s, bool yes) {
                                        if (UICommonMessageWindow* w = MessageWindow()) w->Close();
                                        // On a no, the item list is still on the stack and another
                                        // item can be picked.
                                        if (yes) s.OpenCount(item_id);
                                    }),
                    TextManager::GetText(AllText::CommonYes), TextManager::GetText(AllText::CommonNo));
}

void FarmUIPlant::OpenCount(int item_id) {
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    if (!stack) return;
    // The list's window and a back-key entry are dropped before the count window adds its own of
    // both, so a single pop on either stack is enough to leave the next step.
    stack->Pop();
    BackBtnMgr::Pop();
    engine::GameObject* go = stack->Push("Templates/Farm/FarmMakeWindow");
    if (!go) return;
    go->AddComponent<FarmUIPlant_NumSelect>()->Init(
        m_PlayerFarmInfo, item_id, engine::IfAlive(this, &FarmUIPlant::OnClickPlantNumSelect));
}

// "ok" comes after the server's answer, so the plots can be redrawn. That branch does its own
// cleanup because Close would play the cancel sound.
void FarmUIPlant::OnClickPlantNumSelect(const std::string& value) {
    if (value == "ok") {
        if (FarmMain* main = m_FarmMain.Get())
            if (m_PlayerFarmInfo) main->UpdatePlant(*m_PlayerFarmInfo);
        if (UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get())) stack->Pop();
        engine::Object::Destroy(gameObject());
    } else if (value == "close") {
        Close();
    }
}

// ---- harvest

void FarmUIHarvest::Init(FarmMain* main, const HarvestFarmPlantData& data) {
    m_FarmMain = main;
    m_IsEnd = false;
    UIPopupWindowStacker* stack = StackerOf(main);
    engine::GameObject* window = stack ? stack->Push("Templates/Farm/FarmHarvestWindow") : nullptr;
    UISetupObject* setup = window ? window->GetComponent<UISetupObject>() : nullptr;
    if (setup) setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIHarvest::OnClick));
    engine::GameObject* list = Child(Layout(setup), "window/mask");
    // The back key is off while the harvest list is shown; OnClick switches it on again when the
    // player moves on.
    BackBtnMgr::SetKeyEnable(false);

    auto player = Player();
    auto farm = CurrentFarm();
    if (!player || !farm) return;
    if (data.itemSet) {
        for (const auto& set : *data.itemSet) {
            // The item is added before its row is built, so a row that can't be created costs the
            // display and not the harvest.
            player->AddItem(set.itemID, set.itemNum);
            engine::GameObject* row =
                list ? engine::Template::Instantiate("Templates/Farm/FarmHarvestRow", list->transform())
                     : nullptr;
            if (!row) continue;
            auto feed = ItemDataManager::Instance()->GetFeedMasterInfo(set.itemID);
            std::string title;
            if (feed) {
                // The row's heading depends on the feed category. Items without feed data and
                // categories not named here keep an empty heading.
                switch (feed->subCategory) {
                    case eFeedCategory::Vegetable:
                    case eFeedCategory::Fruit:
                    case eFeedCategory::Mushroom:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_Normal);
                        break;
                    case eFeedCategory::ActiveSkill:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_ActiveSkill);
                        break;
                    case eFeedCategory::PassiveSkill:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_PassiveSkill);
                        break;
                    case eFeedCategory::Status:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_Status);
                        break;
                    case eFeedCategory::Personality:
                        title = TextManager::GetText(AllText::FarmHarvestGetItem_Personality);
                        break;
                    default:
                        break;
                }
            }
            SetText(row, "Text_title", title);
            SetText(row, "Text_name", ItemName(set.itemID));
            SetText(row, "Text_type", feed ? feed->subCategoryName() : std::string());
            SetText(row, "Text_no", Rm(set.itemNum));
        }
    }
    farm->hasVermin = false;
    farm->plantCondition = eFarmPlantCondition::None;
    // With this flag set the farm's skill manure counts as spent: -1 marks that none is set, and
    // its experience goes back to 0.
    if (data.isDropSkillItem) {
        farm->manureItemID = -1;
        farm->manureExp = 0;
    }
    // The old value has to be taken before the next line overwrites it, because the experience
    // window animates between the two, for example from 80 down to 50.
    m_PrevFarmExp = farm->farmExp;
    farm->farmExp = data.farmExp;
    // The plots are emptied before the redraw, which works from this record.
    farm->plantList.clear();
    main->UpdatePlant(*farm);
    main->UpdateRidgeRank(*farm);
}

// The first press swaps the harvest list for the experience window; m_ResultShown blocks later
// ones, so the stack is not popped twice. Where the second window can't be shown, m_IsEnd is set
// here, since no later press would set it.
void FarmUIHarvest::OnClick(const std::string&) {
    if (m_ResultShown) return;
    m_ResultShown = true;
    BackBtnMgr::SetKeyEnable(true);
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    if (!stack) {
        m_IsEnd = true;
        return;
    }
    stack->Pop();
    engine::GameObject* go = stack->Push("Templates/Farm/FarmExpWindow");
    if (!go) {
        m_IsEnd = true;
        return;
    }
    m_LevelDown = go->AddComponent<FarmUIHarvest_LevelDownNormal>();
    m_LevelDown->Init(engine::IfAlive(this,
                                      [](FarmUIHarvest& s, const std::string&) {
                                          if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get()))
                                              st->Pop();
                                          s.m_IsEnd = true;
                                      }),
                      m_PrevFarmExp);
}

void FarmUIHarvest_LevelDownNormal::Init(std::function<void(const std::string&)> func, int prev_exp) {
    m_OnClick = std::move(func);
    m_UISetup = gameObject()->GetComponent<UISetupObject>();
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetText(ui, "window/base_title/Text_01", TextManager::GetText(AllText::FarmHarvestLevelDownTitle_Normal));
    if (UISetupObject* setup = m_UISetup.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIHarvest_LevelDownNormal::OnClick));
    BackBtnMgr::Push(engine::IfAlive(this, &FarmUIHarvest_LevelDownNormal::OnHarvestLevelDownBackRequest));
    m_PlayerFarmInfo = CurrentFarm();
    if (!m_PlayerFarmInfo) return;
    m_Rank = FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank);
    // The farm record already holds the experience after the harvest, so the loss is the
    // difference to prev_exp: 80 before and 50 now give 30. A gain counts as a loss of 0.
    m_SubExp = std::max(0, prev_exp - m_PlayerFarmInfo->farmExp);
    // Without rank data or with a maximum of 0, the divisor falls back to 1 to avoid a division by
    // zero.
    const float full = m_Rank && m_Rank->farmExpMax > 0 ? static_cast<float>(m_Rank->farmExpMax) : 1.0f;
    // One bar starts at the old value and the other stands at the new one. With a maximum of 100,
    // 80 before and 50 now give 0.8 and 0.5, and the gap is the loss.
    SetScaleX(ui, "window/farm_bad/bar_plus", prev_exp / full);
    SetScaleX(ui, "window/farm_bad/bar", m_PlayerFarmInfo->farmExp / full);
    SetText(ui, "window/Text_farmLV",
            engine::Format(TextManager::GetText(AllText::FarmManureNormalLevelNumText),
                           m_PlayerFarmInfo->farmRank));
}

// Steps through the states: Init waits for WAIT_SEC, Anim shrinks the longer bar for one second,
// Warn holds while a message is open, and End lets the window be closed.
void FarmUIHarvest_LevelDownNormal::Update() {
    if (!m_PlayerFarmInfo) return;
    const float dt = GlobalMgr::GetDeltaTime();
    engine::GameObject* ui = Layout(m_UISetup.Get());
    const float full = m_Rank && m_Rank->farmExpMax > 0 ? static_cast<float>(m_Rank->farmExpMax) : 1.0f;
    if (m_State == eState::Init) {
        m_Sec += dt;
        if (m_Sec > WAIT_SEC) {
            m_Sec = 0.0f;
            m_State = eState::Anim;
        }
        // With nothing lost, the timer is put at 1, so the first Anim frame already counts as
        // finished and the player doesn't watch a still bar.
        if (m_SubExp < 1) m_Sec = 1.0f;
    } else if (m_State == eState::Anim) {
        m_Sec += dt;
        const float c = std::clamp(m_Sec, 0.0f, 1.0f);
        // As c goes from 0 to 1 the shown value falls from the old experience to the new. With 50
        // now and 30 lost, c = 0.5 shows 50 + 0.5 * 30 = 65.
        const float shown =
            static_cast<float>(m_PlayerFarmInfo->farmExp) + (1.0f - c) * static_cast<float>(m_SubExp);
        SetScaleX(ui, "window/farm_bad/bar_plus", shown / full);
        SetScaleX(ui, "window/farm_bad/bar", m_PlayerFarmInfo->farmExp / full);
        deltaTime += dt;
        // The member deltaTime is a running total, while dt is the length of the frame. A tick
        // sounds when the total passes m_GaugeTime, which then moves GAUGE_INTAVAL ahead.
        if (m_GaugeTime - deltaTime < 0.0f) {
            SEManager::Play("COMMON_GAUGECOUNT", false);
            m_GaugeTime = deltaTime + GAUGE_INTAVAL;
        }
        if (c >= 1.0f) {
            // At c = 1 the shown value is the record's own, so 50 + 0.9 is cut back to 50. The
            // added 0.9 keeps a float slightly under a whole number from losing a point.
            m_PlayerFarmInfo->farmExp = static_cast<int>(shown + 0.9f);
            if (m_Rank && m_PlayerFarmInfo->farmExp < m_Rank->downExp) {
                // Warn has to be set before the message opens: without a message window ShowOK
                // calls back at once, and the End set there must not be overwritten.
                m_State = eState::Warn;
                ShowOK(
                    TextManager::GetText(AllText::FarmPlantError_FailedFarmExp),
                    UICommonMessageWindow::Size::LINE2,
                    engine::IfAlive(this, [](FarmUIHarvest_LevelDownNormal& s) { s.m_State = eState::End; }));
            } else {
                m_State = eState::End;
            }
        }
    }
}

// Presses before End are ignored, so the window can't close during the animation or under the
// warning. The back-key entry from Init is released before the owner pops the window.
void FarmUIHarvest_LevelDownNormal::OnClick(const std::string& value) {
    if (m_State != eState::End) return;
    BackBtnMgr::Pop();
    if (m_OnClick) m_OnClick(value);
}

// Same rule as the button, but the owner is told "close" and the cancel sound plays.
void FarmUIHarvest_LevelDownNormal::OnHarvestLevelDownBackRequest() {
    if (m_State != eState::End) return;
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    if (m_OnClick) m_OnClick("close");
}

// ---- manure

int FarmUIManure::calcEnableSkillNum() {
    auto player = Player();
    if (!player) return 0;
    int count = 0;
    for (const auto& item : player->itemList) {
        auto manure = item ? ItemDataManager::Instance()->GetManureMasterInfo(item->itemID) : nullptr;
        // Counts kinds of skill manure that can be used now, not units. If one use needs 3,
        // holding 7 adds one to the count and holding 2 adds nothing.
        if (manure && manure->subCategory() == eManureCategory::SkillExp && item->num >= manure->num) ++count;
    }
    return count;
}

void FarmUIManure::Init(FarmMain* main) {
    m_FarmMain = main;
}

// Opens the choice between normal and skill manure. m_BackBtnFlg records that the entry pushed
// here is still on the back-key stack; the ways out test and clear it, so they don't pop an entry
// that belongs to another window.
void FarmUIManure::Start() {
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    engine::GameObject* go = stack ? stack->Push("Templates/Farm/FarmManureSelect") : nullptr;
    UISetupObject* setup = go ? go->GetComponent<UISetupObject>() : nullptr;
    if (!setup) {
        engine::Object::Destroy(gameObject());
        return;
    }
    setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIManure::OnSelect));
    BackBtnMgr::Push(engine::IfAlive(this, &FarmUIManure::OnManureBackRequest));
    m_BackBtnFlg = true;
    m_PlayerFarmInfo = CurrentFarm();
    // -1 means no skill manure is set. OnSelect later uses this id to tell whether the farm
    // already has one.
    m_ItemID = m_ItemIDPrev = m_PlayerFarmInfo ? m_PlayerFarmInfo->manureItemID : -1;
    engine::GameObject* ui = Layout(setup);
    if (engine::GameObject* bg = Child(ui, "BG"))
        UIUtil::SetButtonClickListener(bg->GetComponent<engine::Button>(),
                                       engine::IfAlive(this, &FarmUIManure::OnManureBackRequest));
    const int n = calcEnableSkillNum();
    if (engine::GameObject* badge = Child(ui, "window/new_arrivals")) {
        badge->SetActive(n > 0);
        SetText(badge, "Text_no", engine::Format("{0}", n));
    }
}

// Closing the choice window by its button, the background or the back key.
void FarmUIManure::OnManureBackRequest() {
    if (UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get())) stack->Pop();
    if (m_BackBtnFlg) BackBtnMgr::Pop();
    m_BackBtnFlg = false;
    SEManager::Play("COMMON_CANCEL", false);
    engine::Object::Destroy(gameObject());
}

// Quiet ending after a message, without the cancel sound. It does not touch the window stack, so
// callers pop their window first.
void FarmUIManure::Finish() {
    if (m_BackBtnFlg) BackBtnMgr::Pop();
    m_BackBtnFlg = false;
    engine::Object::Destroy(gameObject());
}

void FarmUIManure::OnSelect(const std::string& value) {
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    if (value == "close") {
        OnManureBackRequest();
    } else if (value == "normal") {
        auto tabs = UIItemListWindow::GetItemList_ManureNormal();
        // Normal manure is taken from the first entry of the first tab. Each level is tested
        // because front() on an empty container is undefined and the entry itself can be null.
        if (tabs.empty() || tabs.front().itemList.empty() || !tabs.front().itemList.front()) {
            ShowOK(TextManager::GetText(AllText::FarmManuerError_ManureNormalEmpty),
                   UICommonMessageWindow::Size::LINE2, engine::IfAlive(this, [](FarmUIManure& s) {
                       if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
                       s.Finish();
                   }));
            return;
        }
        if (!stack) return;
        stack->Pop();
        // This entry has to go before the next window's Init pushes its own, otherwise that
        // window's single pop would leave this one behind.
        if (m_BackBtnFlg) BackBtnMgr::Pop();
        m_BackBtnFlg = false;
        engine::GameObject* go = stack->Push("Templates/Farm/FarmManureNormal");
        if (!go) return;
        go->AddComponent<FarmUIManure_Normal>()->Init(
            tabs.front().itemList.front()->itemID,
            engine::IfAlive(this, [](FarmUIManure& s, const std::string& v) {
                if (v != "close") return;
                // The window may have changed the farm's experience or rank, so the ridges are
                // redrawn on closing. Its back-key entry is not popped here, because the window
                // does that after this callback returns.
                if (FarmMain* main = s.m_FarmMain.Get())
                    if (s.m_PlayerFarmInfo) main->UpdateRidgeRank(*s.m_PlayerFarmInfo);
                if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
                engine::Object::Destroy(s.gameObject());
            }));
    } else if (value == "skill") {
        auto tabs = UIItemListWindow::GetItemList_ManureSkill();
        // Skill manure can be spread over several tabs and is refused when all are empty. A list
        // without tabs counts as empty too, since all_of is true for an empty range.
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
        // m_ItemID still holds the manure read from the farm in Start. If it names a known item, a
        // skill manure is already in place and a second one is refused.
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
                const int need = manure ? manure->num : 1;
                // Names line up: padded to 12 characters with ideographic spaces.
                std::string name = ItemName(item.itemID);
                // The length is counted in UTF-16 units, and the ideographic space is one unit: a
                // name of 5 gets 7 spaces, and one of 12 or more stays as it is.
                for (std::size_t n = engine::Utf8::Utf16Length(name); n < 12; ++n) name += "\u3000";
                SetText(row, "list/Text_01", name);
                SetText(
                    row, "list/Text_04",
                    engine::Format(TextManager::GetText(AllText::FarmMenu_SkillBtnTitle), item.num, need));
                const bool enough = item.num >= need;
                // The held and needed counts stand where the plain count would.
                if (engine::GameObject* count = Child(row, "list/Text_03")) count->SetActive(false);
                if (engine::GameObject* text = Child(row, "list/Text_04")) {
                    text->SetActive(true);
                    if (auto* t = text->GetComponent<engine::Text>())
                        t->color = enough ? engine::Color{1.0f, 1.0f, 0.447f, 1.0f}
                                          : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
                }
                // A row with too few units stays in the list, with its count in red, but can't be
                // pressed. OnClickItemList tests the amount again.
                if (auto* button = row->GetComponentInChildren<engine::Button>(true))
                    button->interactable = enough;
                for (const char* name : {"icon_sale", "icon_new"})
                    if (engine::GameObject* icon = Child(row, name)) icon->SetActive(false);
            };
        if (m_BackBtnFlg) BackBtnMgr::Pop();
        m_BackBtnFlg = false;
        engine::GameObject* go = stack->Push("Templates/UI/UIItemListWindow");
        if (UIItemListWindow* picker = go ? go->GetComponent<UIItemListWindow>() : nullptr) {
            picker->Init(std::move(tabs), engine::IfAlive(this, &FarmUIManure::OnClickItemList), nullptr,
                         false);
            // The choice window's entry is gone by now, so the list gets one of its own. The
            // handler takes itself off the stack and then closes the list and the screen.
            BackBtnMgr::Push(engine::IfAlive(this, [](FarmUIManure& s) {
                BackBtnMgr::Pop();
                if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
                SEManager::Play("COMMON_CANCEL", false);
                engine::Object::Destroy(s.gameObject());
            }));
        }
    }
}

void FarmUIManure::OnClickItemList(int item_id) {
    UIPopupWindowStacker* stack = StackerOf(m_FarmMain.Get());
    // The list was closed without a pick, so the back-key entry pushed for it in OnSelect has to
    // go as well.
    if (item_id < 0) {
        if (stack) stack->Pop();
        BackBtnMgr::Pop();
        engine::Object::Destroy(gameObject());
        return;
    }
    auto manure = ItemDataManager::Instance()->GetManureMasterInfo(item_id);
    auto player = Player();
    if (!manure || !player || Held(*player, item_id) < manure->num) return;
    m_ItemID = item_id;
    DebugMgr::Log("item id " + std::to_string(item_id));
    UICommonMessageWindow* win = MessageWindow();
    if (!win) return;
    // While the question is open, the back key closes it and leaves the list in place, like a no.
    // The handler captures no screen and so needs no IfAlive.
    BackBtnMgr::Push([] {
        if (UICommonMessageWindow* w = MessageWindow()) w->Close();
        SEManager::Play("COMMON_CANCEL", false);
        BackBtnMgr::Pop();
    });
    win->Open_YesNo(
        engine::Format(TextManager::GetText(AllText::FarmManureConfirm_SkillItem), ItemName(item_id)),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [](FarmUIManure& s, bool yes) {
            if (UICommonMessageWindow* w = MessageWindow()) w->Close();
            // Takes off the question's entry. The list's own entry below it stays: after a no the
            // list is still in use, and after a yes `done` removes it.
            BackBtnMgr::Pop();
            if (!yes) {
                SEManager::Play("COMMON_CANCEL", false);
                return;
            }
            if (UIPopupWindowStacker* st = StackerOf(s.m_FarmMain.Get())) st->Pop();
            const int farmID = s.m_PlayerFarmInfo ? s.m_PlayerFarmInfo->farmID : 0;
            // The answer arrives after this callback has returned, so the screen gets a new
            // IfAlive check for it, and another for the closing message.
            FarmTransactionManager::Instance().AddManureSkill(
                farmID, s.m_ItemID, engine::IfAlive(&s, [](FarmUIManure& me, const BaseResponse& answer) {
                    // Both ways end with the list's back-key entry and the screen gone.
                    auto done = engine::IfAlive(&me, [](FarmUIManure& m) {
                        BackBtnMgr::Pop();
                        engine::Object::Destroy(m.gameObject());
                    });
                    // On an error, items and farm record stay as they were.
                    if (answer.Error != eNetworkError::Success) {
                        ShowOK(TextManager::GetText(AllText::FarmManureError_NetSkill),
                               UICommonMessageWindow::Size::LINE2, done);
                        return;
                    }
                    auto player = Player();
                    auto manure = ItemDataManager::Instance()->GetManureMasterInfo(me.m_ItemID);
                    // One use takes manure->num units, however many are held: with 7 held and 3
                    // needed, 4 remain. The removal and the new manure id both come before the
                    // save.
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

// One unit adds one experience point, so the limit is the smaller of held units and room left in
// the rank: 30 held at 85 of 100 gives 15. A full rank or missing rank data gives 0.
int FarmUIManure_Normal::Cap() const {
    if (!m_PlayerFarmInfo) return 0;
    auto rank = FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank);
    if (!rank) return 0;
    return std::max(0, std::min(m_ItemMax, rank->farmExpMax - m_PlayerFarmInfo->farmExp));
}

void FarmUIManure_Normal::Init(int item_id, std::function<void(const std::string&)> func) {
    auto player = Player();
    m_ItemID = item_id;
    m_ItemMax = player ? Held(*player, item_id) : 0;
    m_ItemNum = m_AddExp = 0;
    m_OnClickOther = std::move(func);
    m_PlayerFarmInfo = CurrentFarm();
    m_UISetup = gameObject()->GetComponent<UISetupObject>();
    if (UISetupObject* setup = m_UISetup.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIManure_Normal::OnClick));
    BackBtnMgr::Push(engine::IfAlive(this, &FarmUIManure_Normal::OnNormalManureBackRequest));
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetText(ui, "window/base_title/Text_01", TextManager::GetText(AllText::FarmManureWindowTitle_Normal));
    SetText(ui, "window/Text_name", ItemName(item_id));
    SetText(ui, "window/Text_no", Rm(m_ItemMax));
    // Keeps the rank on display apart from the record. Update reads the gauge maximum through it,
    // and LvUpWindow moves it on.
    m_FarmRank = m_PlayerFarmInfo ? m_PlayerFarmInfo->farmRank : 1;
    Refresh();
}

// The dark bar stands for the experience reached, the light one for where the chosen amount brings
// it.
void FarmUIManure_Normal::SetBars(float dark, float light) {
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetScaleX(ui, "window/farm_bad/bar", dark);
    SetScaleX(ui, "window/farm_bad/bar_plus", light);
}

void FarmUIManure_Normal::Refresh() {
    if (!m_PlayerFarmInfo) return;
    engine::GameObject* ui = Layout(m_UISetup.Get());
    auto rank = FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank);
    const float full = rank && rank->farmExpMax > 0 ? static_cast<float>(rank->farmExpMax) : 1.0f;
    SetText(ui, "window/Text_use", Rm(m_ItemNum));
    m_AddExp = m_ItemNum;
    SetBars(m_PlayerFarmInfo->farmExp / full, (m_ItemNum + m_PlayerFarmInfo->farmExp) / full);
    SetText(ui, "window/Text_farmLV",
            engine::Format(TextManager::GetText(AllText::FarmManureNormalLevelNumText),
                           m_PlayerFarmInfo->farmRank));
    // A level-up needs both a next rank in the master data and enough points: at 85 of 100, 15
    // units reach it and 14 do not. In the last rank the bar can fill up without one.
    m_LvUp = rank && FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank + 1) &&
             m_ItemNum + m_PlayerFarmInfo->farmExp >= rank->farmExpMax;
}

void FarmUIManure_Normal::SetInteractable(bool flag) {
    if (UISetupObject* setup = m_UISetup.Get()) setup->ButtonInteractable(flag);
}

void FarmUIManure_Normal::OnClick(const std::string& value) {
    // Input is ignored while the answer is pending and while the bar is moving, because both still
    // read the chosen amount.
    if (m_ServerWait || m_Exec) return;
    const int cap = Cap();
    if (value == "plus") {
        // With a cap of 15, a plus on 15 gives 16 % 16 = 0. With a cap of 0 the count stays 0.
        m_ItemNum = (m_ItemNum + 1) % (cap + 1);
        Refresh();
    } else if (value == "minus") {
        // Steps back and wraps: with a cap of 15, 0 becomes 15 % 16 = 15.
        m_ItemNum = (m_ItemNum + cap) % (cap + 1);
        Refresh();
    } else if (value == "ok") {
        // An amount that raises the rank is confirmed first; any other goes straight to the
        // request.
        if (!m_LvUp) {
            BeginExecAddExpDisp();
            return;
        }
        UICommonMessageWindow* win = MessageWindow();
        if (!win) return;
        win->Open_YesNo(TextManager::GetText(AllText::FarmLvUpWarnning), UICommonMessageWindow::Size::LINE4,
                        engine::IfAlive(this, [](FarmUIManure_Normal& s, bool yes) {
                            if (UICommonMessageWindow* w = MessageWindow()) w->Close();
                            if (yes) s.BeginExecAddExpDisp();
                        }));
    } else if (value == "close") {
        if (m_OnClickOther) m_OnClickOther("close");
        BackBtnMgr::Pop();
    }
}

// Follows the same lock as the buttons, so the key can't close the window in the middle of a
// request or an animation.
void FarmUIManure_Normal::OnNormalManureBackRequest() {
    if (m_ServerWait || m_Exec) return;
    if (m_OnClickOther) m_OnClickOther("close");
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
}

// Sends the chosen amount and starts the bar animation once the server agrees. Buttons and back
// key are locked before the request, since the callback reads m_AddExp and m_ItemNum again and
// they must still match what was sent.
void FarmUIManure_Normal::BeginExecAddExpDisp() {
    if (m_AddExp < 1 || m_Exec || !m_PlayerFarmInfo) return;
    SetInteractable(false);
    BackBtnMgr::SetKeyEnable(false);
    m_ServerWait = true;
    FarmTransactionManager::Instance().AddManureNormal(
        m_PlayerFarmInfo->farmID, m_ItemNum,
        engine::IfAlive(this, [](FarmUIManure_Normal& s, const BaseResponse& answer) {
            s.m_ServerWait = false;
            if (answer.Error != eNetworkError::Success) {
                // Nothing was taken: the window works again.
                s.SetInteractable(true);
                BackBtnMgr::SetKeyEnable(true);
                return;
            }
            auto rank = FarmLogic::GetFarmRankMasterInfo(s.m_PlayerFarmInfo->farmRank);
            s.m_Exec = true;
            s.m_Sec = 0.0f;
            s.m_GaugeTime = 0.0f;
            // The total starts above the threshold of 0, so the first animated frame plays a tick
            // at once.
            s.deltaTime = 1.0f;
            // The starting point has to be saved before the record is overwritten two lines below;
            // Update moves the bar from here.
            s.m_BaseExp = s.m_PlayerFarmInfo->farmExp;
            const int max = rank ? rank->farmExpMax : 0;
            s.m_PlayerFarmInfo->farmExp = s.m_LvUp && rank
                                              ? rank->farmExpMin
                                              : std::clamp(s.m_PlayerFarmInfo->farmExp + s.m_AddExp, 0, max);
            // The count is still needed for this removal and for the held amount, and is cleared
            // after both. m_AddExp is kept, because the animation uses it.
            if (auto player = Player()) player->RemoveItem(s.m_ItemID, s.m_ItemNum);
            s.m_ItemMax -= s.m_ItemNum;
            s.m_ItemNum = 0;
            engine::GameObject* ui = Layout(s.m_UISetup.Get());
            SetText(ui, "window/Text_no", Rm(s.m_ItemMax));
            SetText(ui, "window/Text_use", Rm(0));
            SaveRecord();
        }));
}

// Moves the dark bar for one second while the light one stands at the goal. From 85 with 15 added
// and a maximum of 100, half a second gives 0.925 and 1.0. The last frame unlocks the window and
// announces a level-up.
void FarmUIManure_Normal::Update() {
    if (!m_Exec || !m_PlayerFarmInfo) return;
    const float dt = GlobalMgr::GetDeltaTime();
    auto rank = FarmLogic::GetFarmRankMasterInfo(m_FarmRank);
    const float full = rank && rank->farmExpMax > 0 ? static_cast<float>(rank->farmExpMax) : 1.0f;
    m_Sec += dt;
    const float c = std::clamp(m_Sec, 0.0f, 1.0f);
    SetBars((m_BaseExp + c * m_AddExp) / full, (m_BaseExp + m_AddExp) / full);
    deltaTime += dt;
    if (m_GaugeTime - deltaTime < 0.0f) {
        SEManager::Play("COMMON_GAUGECOUNT", false);
        m_GaugeTime = deltaTime + GAUGE_INTAVAL;
    }
    if (c < 1.0f) return;
    m_Exec = false;
    // With the amount back at 0, another "ok" does nothing until plus or minus sets a new one
    // through Refresh.
    m_AddExp = 0;
    SetInteractable(true);
    BackBtnMgr::SetKeyEnable(true);
    if (m_LvUp) {
        // Both arguments come from m_FarmRank before LvUpWindow advances it, so the message names
        // the old and the new rank.
        LvUpWindow(m_FarmRank, m_FarmRank + 1);
        m_LvUp = false;
    }
}

void FarmUIManure_Normal::LvUpWindow(int oldlv, int newlv) {
    ShowOK(engine::Format(TextManager::GetText(AllText::FarmLvUpMsg), oldlv, newlv),
           UICommonMessageWindow::Size::LINE4, nullptr);
    // The rank changes together with the experience, which starts at the new rank's minimum. Both
    // bars are then set to the same length, as no amount is chosen any more.
    m_PlayerFarmInfo->farmRank = newlv;
    auto rank = FarmLogic::GetFarmRankMasterInfo(newlv);
    if (rank) m_PlayerFarmInfo->farmExp = rank->farmExpMin;
    const float full = rank && rank->farmExpMax > 0 ? static_cast<float>(rank->farmExpMax) : 1.0f;
    SetBars(m_PlayerFarmInfo->farmExp / full, m_PlayerFarmInfo->farmExp / full);
    SetText(Layout(m_UISetup.Get()), "window/Text_farmLV",
            engine::Format(TextManager::GetText(AllText::FarmManureNormalLevelNumText), newlv));
    m_FarmRank = newlv;
}

// ---- expansion

void FarmSelectExpansionController::Init(int farm_size, const PlayerInfo& player) {
    transform()->SetAsLastSibling();
    UISetupObject* setup = gameObject()->GetComponent<UISetupObject>();
    if (setup)
        setup->SetOnClick_Button(
            engine::IfAlive(this, [](FarmSelectExpansionController& s, const std::string& v) {
                if (v == "back") s.OnBack();
            }));
    engine::GameObject* ui = Layout(setup);
    if (engine::GameObject* ok = Child(ui, "window/btn_02")) ok->SetActive(false);
    engine::GameObject* list = Child(ui, "window/scroll/viewport/list");
    // Entries from an earlier Init are destroyed first, so that opening the window again doesn't
    // list the sizes twice.
    for (auto& obj : m_BtnObj)
        if (engine::GameObject* go = obj.Get()) engine::Object::Destroy(go);
    m_BtnObj.clear();
    m_Btn.clear();
    const auto& sizes = FarmLogic::GetFarmSizeMasterInfoList();
    const int count = sizes ? static_cast<int>(sizes->size()) : 0;
    // Both lists get one slot per record of the size list, so index k means the same size in all
    // three. Slots without an entry stay null.
    m_BtnObj.resize(static_cast<size_t>(count));
    m_Btn.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const auto& record = (*sizes)[static_cast<size_t>(k)];
        // Sizes the farm already has are left out, and so is the first record, which has no
        // smaller one to compare with.
        if (!record || record->size <= farm_size || k == 0 || !list) continue;
        const auto& before = (*sizes)[static_cast<size_t>(k - 1)];
        engine::GameObject* entry = engine::Template::Instantiate(prefBtnElem, list->transform());
        if (!entry) continue;
        m_BtnObj[static_cast<size_t>(k)] = entry;
        auto* button = entry->GetComponent<engine::Button>();
        m_Btn[static_cast<size_t>(k)] = button;
        UIUtil::SetButtonClickListener(
            button, engine::IfAlive(this, [k](FarmSelectExpansionController& s) { s.OnClick(k); }));
        // The entry shows the plots gained over the size before it, not the total: 12 plots after
        // 9 reads as 3.
        const int plots =
            FarmLogic::CalcFarmPlantNum(*record) - (before ? FarmLogic::CalcFarmPlantNum(*before) : 0);
        SetText(entry, "Text_01", engine::Format(TextManager::GetText(AllText::FarmExpansionBtn), plots));
        SetText(entry, "Text_g",
                engine::Format(TextManager::GetText(AllText::FarmExpansionG), record->expandPrice));
    }
    m_BackBtnFarmSelectFlag = false;
    // With this flag off, the Reset below does not push a back-key entry. Reset turns it on at its
    // end, so the next Reset does.
    m_InitBackBtnFlag = false;
    Reset(farm_size, player);
}

// Removes the entries for sizes the farm has reached since. Their slots are set to null and not
// erased, because the click handlers hold fixed indices.
void FarmSelectExpansionController::BtnReset(int farm_size) {
    const auto& sizes = FarmLogic::GetFarmSizeMasterInfoList();
    for (size_t k = 0; k < m_BtnObj.size(); ++k) {
        const auto& record = sizes && k < sizes->size() ? (*sizes)[k] : nullptr;
        if (record && record->size <= farm_size)
            if (engine::GameObject* go = m_BtnObj[k].Get()) {
                engine::Object::Destroy(go);
                m_BtnObj[k] = nullptr;
                m_Btn[k] = nullptr;
            }
    }
}

// Prepares the window for a new choice: reached sizes go, the title shows the current gm, and the
// choice flags are cleared. A back-key entry is pushed if none is held, except on the call from
// Init.
void FarmSelectExpansionController::Reset(int farm_size, const PlayerInfo& player) {
    BtnReset(farm_size);
    if (m_InitBackBtnFlag && !m_BackBtnFarmSelectFlag) {
        BackBtnMgr::Push(engine::IfAlive(this, &FarmSelectExpansionController::OnBack));
        m_BackBtnFarmSelectFlag = true;
    }
    SetText(Layout(gameObject()->GetComponent<UISetupObject>()), "window/base_title/Text_01",
            engine::Format(TextManager::GetText(AllText::FarmExpansionTitle), player.gm));
    m_Idx = -1;
    m_IsBack = false;
    m_IsOK = false;
    DebugMgr::Log("farm size : " + std::to_string(farm_size));
    const auto& sizes = FarmLogic::GetFarmSizeMasterInfoList();
    for (size_t k = 0; k < m_Btn.size(); ++k) {
        engine::Button* button = m_Btn[k].Get();
        const auto& record = sizes && k < sizes->size() ? (*sizes)[k] : nullptr;
        // Sizes are bought one step at a time. For a farm of size 2 with 500 gm, size 3 at 400 can
        // be pressed, while size 4 can't at any price.
        if (button && record)
            button->interactable = record->size == farm_size + 1 && player.gm >= record->expandPrice;
    }
    m_InitBackBtnFlag = true;
}

void FarmSelectExpansionController::OnClick(int idx) {
    DebugMgr::Log("idx : " + std::to_string(idx));
    if (m_Idx == idx) {
        m_Idx = -1;
        return;
    }
    // The choice is an index into the size list, not a size. It is left in m_Idx and m_IsOK until
    // Reset clears them.
    m_Idx = idx;
    m_IsOK = true;
}

// The flag is tested because the back button also works when no key entry is held, as after the
// Reset made by Init.
void FarmSelectExpansionController::OnBack() {
    m_IsBack = true;
    if (m_BackBtnFarmSelectFlag) BackBtnMgr::Pop();
    m_BackBtnFarmSelectFlag = false;
    SEManager::Play("COMMON_CANCEL", false);
}

// Releases the key entry without the sound and without reporting a back. As the flag is cleared, a
// later Reset can push a new entry.
void FarmSelectExpansionController::RemoveBackKey() {
    if (m_BackBtnFarmSelectFlag) BackBtnMgr::Pop();
    m_BackBtnFarmSelectFlag = false;
}

// Gives null for an index outside the list and for slots whose size has no button.
engine::Button* FarmSelectExpansionController::Entry(int k) const {
    return k >= 0 && k < static_cast<int>(m_Btn.size()) ? m_Btn[static_cast<size_t>(k)].Get() : nullptr;
}
