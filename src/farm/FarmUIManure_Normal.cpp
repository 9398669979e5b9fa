/*
 * Lets the player choose how many pieces of normal manure to use, sends the request and then
 * animates the experience gauge. Plus and minus go through Refresh, which derives the preview
 * bars, m_AddExp and m_LvUp from the chosen number. OK leads to BeginExecAddExpDisp, by way of a
 * question when the rank would rise. A successful reply books the result and sets m_Exec; Update
 * then moves the gauge for one second and opens the level-up message if there is one. While
 * m_ServerWait or m_Exec is set, the buttons and the back key are ignored.
 */
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIHelpers.h"

#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIManure.h"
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

// A null root or an unknown path gives nullptr, which the helpers below take as nothing to do.
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* Layout(UISetupObject* setup) {
    return setup ? setup->UIObject() : nullptr;
}

void SetText(engine::GameObject* root, std::string_view path, const std::string& value) {
    if (engine::GameObject* go = Child(root, path))
        if (auto* text = go->GetComponent<engine::Text>()) text->text = value;
}

// A negative scale would mirror the bar, so it is raised to 0; there is no upper limit here.
void SetScaleX(engine::GameObject* root, std::string_view path, float x) {
    if (engine::GameObject* go = Child(root, path))
        go->transform()->SetLocalScale({std::max(0.0f, x), 1.0f, 1.0f});
}

std::string Rm(int n) {
    return engine::Format(TextManager::GetText(AllText::CommonRMFormat), n);
}

}  // namespace

// ---- planting

int FarmUIManure_Normal::Cap() const {
    // The limit is the pieces held, but no more than bring the farm to the top of its rank: with
    // 30 held, farmExp 80 and farmExpMax 100 it is 20. The outer max matters to OnClick, where a
    // cap of -1 would mean a modulo by zero.
    if (!m_PlayerFarmInfo) return 0;
    auto rank = FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank);
    if (!rank) return 0;
    return std::max(0, std::min(m_ItemMax, rank->farmExpMax - m_PlayerFarmInfo->farmExp));
}

// Expects a UISetupObject on the same game object. The number held is read once here, and the
// reply handler lowers it after a use.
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
    m_FarmRank = m_PlayerFarmInfo ? m_PlayerFarmInfo->farmRank : 1;
    Refresh();
}

void FarmUIManure_Normal::SetBars(float dark, float light) {
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetScaleX(ui, "window/farm_bad/bar", dark);
    SetScaleX(ui, "window/farm_bad/bar_plus", light);
}

void FarmUIManure_Normal::Refresh() {
    if (!m_PlayerFarmInfo) return;
    engine::GameObject* ui = Layout(m_UISetup.Get());
    auto rank = FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank);
    // A missing or zero maximum is replaced by 1, so the divisions below stay defined.
    const float full = rank && rank->farmExpMax > 0 ? static_cast<float>(rank->farmExpMax) : 1.0f;
    SetText(ui, "window/Text_use", Rm(m_ItemNum));
    // Kept apart from m_ItemNum because the reply sets that one to 0 while the gauge still needs
    // the amount.
    m_AddExp = m_ItemNum;
    // The dark bar shows where the farm stands and the light one where it would end: farmExp 80 of
    // 100 with 15 pieces chosen gives 0.8 and 0.95.
    SetBars(m_PlayerFarmInfo->farmExp / full, (m_ItemNum + m_PlayerFarmInfo->farmExp) / full);
    SetText(ui, "window/Text_farmLV",
            engine::Format(TextManager::GetText(AllText::FarmManureNormalLevelNumText),
                           m_PlayerFarmInfo->farmRank));
    // Reaching the maximum exactly is enough, which Cap allows. A rank without a next record can't
    // rise, so the flag stays false there.
    m_LvUp = rank && FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank + 1) &&
             m_ItemNum + m_PlayerFarmInfo->farmExp >= rank->farmExpMax;
}

void FarmUIManure_Normal::SetInteractable(bool flag) {
    if (UISetupObject* setup = m_UISetup.Get()) setup->ButtonInteractable(flag);
}

void FarmUIManure_Normal::OnClick(const std::string& value) {
    if (m_ServerWait || m_Exec) return;
    const int cap = Cap();
    if (value == "plus") {
        // Runs in a circle from 0 to cap: with a cap of 20, one more than 20 is 21 % 21 = 0.
        m_ItemNum = (m_ItemNum + 1) % (cap + 1);
        Refresh();
    } else if (value == "minus") {
        // Adding cap goes back by one without a negative operand: with a cap of 20, 0 becomes 20
        // and 5 becomes 25 % 21 = 4.
        m_ItemNum = (m_ItemNum + cap) % (cap + 1);
        Refresh();
    } else if (value == "ok") {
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

void FarmUIManure_Normal::OnNormalManureBackRequest() {
    if (m_ServerWait || m_Exec) return;
    if (m_OnClickOther) m_OnClickOther("close");
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
}

void FarmUIManure_Normal::BeginExecAddExpDisp() {
    // m_AddExp is 0 until a number is chosen and again after each gauge run, so OK has no effect
    // in those states.
    if (m_AddExp < 1 || m_Exec || !m_PlayerFarmInfo) return;
    SetInteractable(false);
    // Buttons and back key are locked from here on. The error branch unlocks them at once; after a
    // success, Update does so when the gauge is done.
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
            // With the sound clock set ahead of m_GaugeTime, the first Update plays the count
            // sound straight away.
            s.m_GaugeTime = 0.0f;
            s.deltaTime = 1.0f;
            // Saved before farmExp is overwritten, since Update moves the bar up from the old
            // value.
            s.m_BaseExp = s.m_PlayerFarmInfo->farmExp;
            const int max = rank ? rank->farmExpMax : 0;
            // On a level-up this value is provisional, as LvUpWindow sets the new rank's minimum
            // after the gauge. Otherwise the sum is kept between 0 and the rank's maximum.
            s.m_PlayerFarmInfo->farmExp = s.m_LvUp && rank
                                              ? rank->farmExpMin
                                              : std::clamp(s.m_PlayerFarmInfo->farmExp + s.m_AddExp, 0, max);
            if (auto player = Player()) player->RemoveItem(s.m_ItemID, s.m_ItemNum);
            s.m_ItemMax -= s.m_ItemNum;
            s.m_ItemNum = 0;
            engine::GameObject* ui = Layout(s.m_UISetup.Get());
            SetText(ui, "window/Text_no", Rm(s.m_ItemMax));
            SetText(ui, "window/Text_use", Rm(0));
            SaveRecord();
        }));
}

void FarmUIManure_Normal::Update() {
    if (!m_Exec || !m_PlayerFarmInfo) return;
    const float dt = GlobalMgr::GetDeltaTime();
    auto rank = FarmLogic::GetFarmRankMasterInfo(m_FarmRank);
    const float full = rank && rank->farmExpMax > 0 ? static_cast<float>(rank->farmExpMax) : 1.0f;
    m_Sec += dt;
    const float c = std::clamp(m_Sec, 0.0f, 1.0f);
    // The light bar stands at the end value while the dark one climbs to it: from 80 with 20 added
    // and a maximum of 100, the dark bar is at 0.9 after half a second.
    SetBars((m_BaseExp + c * m_AddExp) / full, (m_BaseExp + m_AddExp) / full);
    deltaTime += dt;
    // Sounds again once more than GAUGE_INTAVAL has passed since the last one, and at most once a
    // frame.
    if (m_GaugeTime - deltaTime < 0.0f) {
        SEManager::Play("COMMON_GAUGECOUNT", false);
        m_GaugeTime = deltaTime + GAUGE_INTAVAL;
    }
    if (c < 1.0f) return;
    m_Exec = false;
    m_AddExp = 0;
    SetInteractable(true);
    BackBtnMgr::SetKeyEnable(true);
    if (m_LvUp) {
        LvUpWindow(m_FarmRank, m_FarmRank + 1);
        // LvUpWindow doesn't go through Refresh, so the flag is cleared here; otherwise the next
        // OK would ask about a level-up again.
        m_LvUp = false;
    }
}

// Moves the farm record and this window to the new rank. The ridge on the farm is left to
// FarmUIManure, which updates it when the window closes. m_PlayerFarmInfo must be set, which
// Update has checked.
void FarmUIManure_Normal::LvUpWindow(int oldlv, int newlv) {
    ShowOK(engine::Format(TextManager::GetText(AllText::FarmLvUpMsg), oldlv, newlv),
           UICommonMessageWindow::Size::LINE4, nullptr);
    m_PlayerFarmInfo->farmRank = newlv;
    auto rank = FarmLogic::GetFarmRankMasterInfo(newlv);
    if (rank) m_PlayerFarmInfo->farmExp = rank->farmExpMin;
    const float full = rank && rank->farmExpMax > 0 ? static_cast<float>(rank->farmExpMax) : 1.0f;
    // Both bars start together at the new rank's minimum, so no preview from the old rank is left.
    SetBars(m_PlayerFarmInfo->farmExp / full, m_PlayerFarmInfo->farmExp / full);
    SetText(Layout(m_UISetup.Get()), "window/Text_farmLV",
            engine::Format(TextManager::GetText(AllText::FarmManureNormalLevelNumText), newlv));
    m_FarmRank = newlv;
}
