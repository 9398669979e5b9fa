/*
 * Animates the drop in farm experience after a harvest. Init draws the old and new values as two
 * bars, and Update then waits, shrinks the old bar to the new one and, when the experience is
 * below the rank's limit, shows a warning. The state moves from Init through Anim to End, with
 * Warn in between if needed. Clicks and the back key work only in End, and both leave through the
 * callback given to Init.
 */
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIHelpers.h"

#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIManure.h"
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
using farm_ui::MessageWindow;
using farm_ui::Player;
using farm_ui::ShowOK;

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

// Bars are drawn by scaling x, where 1 is full length. A negative value is raised to 0 so that the
// bar is not mirrored; there is no upper limit.
void SetScaleX(engine::GameObject* root, std::string_view path, float x) {
    if (engine::GameObject* go = Child(root, path))
        go->transform()->SetLocalScale({std::max(0.0f, x), 1.0f, 1.0f});
}

}  // namespace

// ---- planting

void FarmUIHarvest_LevelDownNormal::Init(std::function<void(const std::string&)> func, int prev_exp) {
    m_OnClick = std::move(func);
    m_UISetup = gameObject()->GetComponent<UISetupObject>();
    engine::GameObject* ui = Layout(m_UISetup.Get());
    SetText(ui, "window/base_title/Text_01", TextManager::GetText(AllText::FarmHarvestLevelDownTitle_Normal));
    if (UISetupObject* setup = m_UISetup.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &FarmUIHarvest_LevelDownNormal::OnClick));
    // This entry must be taken off again when the window closes, which is why both ways out call
    // BackBtnMgr::Pop.
    BackBtnMgr::Push(engine::IfAlive(this, &FarmUIHarvest_LevelDownNormal::OnHarvestLevelDownBackRequest));
    // This is the farm in the player's record, which already holds the experience after the
    // harvest.
    m_PlayerFarmInfo = CurrentFarm();
    if (!m_PlayerFarmInfo) return;
    m_Rank = FarmLogic::GetFarmRankMasterInfo(m_PlayerFarmInfo->farmRank);
    // The part to animate away: 80 before and 50 now gives 30. If the harvest took nothing or the
    // value rose, this is 0.
    m_SubExp = std::max(0, prev_exp - m_PlayerFarmInfo->farmExp);
    // A missing rank or a maximum of 0 falls back to 1, which keeps the divisions below from
    // dividing by zero.
    const float full = m_Rank && m_Rank->farmExpMax > 0 ? static_cast<float>(m_Rank->farmExpMax) : 1.0f;
    // This bar starts at the old value and the other stands at the new one, so the stretch between
    // them is the loss. With a maximum of 200, a drop from 80 to 50 gives 0.4 and 0.25.
    SetScaleX(ui, "window/farm_bad/bar_plus", prev_exp / full);
    SetScaleX(ui, "window/farm_bad/bar", m_PlayerFarmInfo->farmExp / full);
    SetText(ui, "window/Text_farmLV",
            engine::Format(TextManager::GetText(AllText::FarmManureNormalLevelNumText),
                           m_PlayerFarmInfo->farmRank));
}

void FarmUIHarvest_LevelDownNormal::Update() {
    if (!m_PlayerFarmInfo) return;
    const float dt = GlobalMgr::GetDeltaTime();
    engine::GameObject* ui = Layout(m_UISetup.Get());
    const float full = m_Rank && m_Rank->farmExpMax > 0 ? static_cast<float>(m_Rank->farmExpMax) : 1.0f;
    if (m_State == eState::Init) {
        m_Sec += dt;
        // The bars rest at their starting lengths for WAIT_SEC before the old one begins to
        // shrink.
        if (m_Sec > WAIT_SEC) {
            m_Sec = 0.0f;
            m_State = eState::Anim;
        }
        // Without a loss, both the wait and the animation are cut short. The first frame sets 1,
        // the next passes WAIT_SEC and enters Anim, and this line sets 1 again, so the first Anim
        // frame is already complete.
        if (m_SubExp < 1) m_Sec = 1.0f;
    } else if (m_State == eState::Anim) {
        m_Sec += dt;
        const float c = std::clamp(m_Sec, 0.0f, 1.0f);
        // Falls in a straight line over one second. With 50 left and 30 lost, it shows 80 at the
        // start, 65 after half a second and 50 at the end.
        const float shown =
            static_cast<float>(m_PlayerFarmInfo->farmExp) + (1.0f - c) * static_cast<float>(m_SubExp);
        SetScaleX(ui, "window/farm_bad/bar_plus", shown / full);
        SetScaleX(ui, "window/farm_bad/bar", m_PlayerFarmInfo->farmExp / full);
        deltaTime += dt;
        // Plays the counting sound when its next time has passed, then sets the following one
        // GAUGE_INTAVAL later, so the sound does not depend on the frame rate alone.
        if (m_GaugeTime - deltaTime < 0.0f) {
            SEManager::Play("COMMON_GAUGECOUNT", false);
            m_GaugeTime = deltaTime + GAUGE_INTAVAL;
        }
        if (c >= 1.0f) {
            // At the end c is 1 and the lost part is multiplied by 0, so a farm at 50 gives 50.9,
            // which is cut back to 50.
            m_PlayerFarmInfo->farmExp = static_cast<int>(shown + 0.9f);
            if (m_Rank && m_PlayerFarmInfo->farmExp < m_Rank->downExp) {
                // Warn is set before the message opens, because ShowOK runs its callback at once
                // when there is no message window. Set afterwards, it would overwrite End and the
                // window could not be closed.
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

void FarmUIHarvest_LevelDownNormal::OnClick(const std::string& value) {
    // A click during the wait, the animation or the warning is ignored, so the window cannot close
    // before the result is shown.
    if (m_State != eState::End) return;
    BackBtnMgr::Pop();
    if (m_OnClick) m_OnClick(value);
}

void FarmUIHarvest_LevelDownNormal::OnHarvestLevelDownBackRequest() {
    if (m_State != eState::End) return;
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    // The back key passes a fixed value through the same callback as a click, so the owner closes
    // the window in one place.
    if (m_OnClick) m_OnClick("close");
}
