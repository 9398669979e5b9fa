#pragma once

#include <array>
#include <memory>

#include "battle/scene/BattleUICommandSelect.h"
#include "monster/MonsterUIUtil.h"

// The HUD's command side: the six skill (or item) buttons with their information, the three menu
// buttons, the target window, the reset button and the skip toggle. Taps go to the HUD's mask.
class BattleUICommandPanel {
public:
    explicit BattleUICommandPanel(BattleUICommandSelect& hud) : m_Hud(hud) {}
    BattleUICommandPanel(const BattleUICommandPanel&) = delete;
    BattleUICommandPanel& operator=(const BattleUICommandPanel&) = delete;

    // Construction, in the HUD's order.
    void ConstructTargetWindow(engine::GameObject* panelCommand, engine::GameObject* panelPlayerStatus);
    void ConstructSkillButtons(engine::GameObject* panelSkillCommand, float longPressTime);
    void ConstructMenuButtons(engine::GameObject* panelMenuCommand);
    void ConstructSkipAndReset(engine::GameObject* panelPlayerStatus);

    // Each argument: -1 leaves the control as it is, 0 turns it off, 1 on.
    void ApplyControls(int reset, int skill, int help, int item, int back);
    void MoveTargetWindow(bool in);
    void SetSelectItemFlag(bool flg);
    // The Help button steps to the next information mode.
    void StepSkillInfoMode();
    void RefreshSkillInfoMode();

    void SetSkillButtonNum(int num);
    void SetSkillInfo(int idx, const BattleSkillInfo* p_skill, bool isSkillBoost);
    void SetItemInfo(int idx, const BattleSkillInfo* p_skill, int num);
    void SetSkillInfoMode(eMonsterSkillInfoMode info_mode);
    void SetSkillBoostGuideVisible(bool visible);
    void EnableSkillSelect(int idx, bool flg);
    void EnableTargetEntry(int idx, const BattleMonsterInfo* p_monster, bool is_player, bool flg);

    void InitSkipMode(bool flg);
    void ToggleSkip();
    bool IsSkipOn() const;
    // The entry the target window has decided on, or -1.
    int DecidedTargetIdx() const;

    eMonsterSkillInfoMode GetSkillInfoMode() const { return m_SkillInfoMode; }
    bool IsSelectItem() const { return m_SelectItemFlg; }
    BattleUITargetSelect* GetTargetSelect() const { return m_UITargetSelect.Get(); }
    BattleUISkillInfo* GetSkillInfoWidget(int idx) const;
    engine::Button* GetSkillButton(int idx) const;
    engine::Button* GetFuncButton(int idx) const;
    engine::Toggle* GetSkipToggle() const { return m_SkipToggle.Get(); }

private:
    void ApplySkillInfoMode();
    void WireSkillButton(int idx, engine::Button* btn, float longPressTime);
    eMonsterSkillInfoMode NextSkillInfoMode() const;

    BattleUICommandSelect& m_Hud;
    engine::Ref<engine::CanvasGroup> m_SkillPanelCanvasGroup;
    engine::Ref<engine::GameObject> m_PanelTargetSelect;
    engine::Ref<BattleUITargetSelect> m_UITargetSelect;
    engine::Ref<engine::Transform> m_SkillBoostGuideRoot;
    std::array<engine::Ref<engine::Button>, 6> m_SkillBtnBuf;
    std::array<std::unique_ptr<BattleUISkillInfo>, 6> m_UISkillInfoBuf;
    eMonsterSkillInfoMode m_SkillInfoMode = eMonsterSkillInfoMode::Summary;
    bool m_SelectItemFlg = false;
    std::array<engine::Ref<engine::Button>, 3> m_FuncBtnBuf;
    engine::Ref<engine::Text> m_HelpBtnText;
    engine::Ref<engine::Button> m_ItemBtn;
    engine::Ref<engine::Toggle> m_SkipToggle;
    engine::Ref<engine::Button> m_ResetBtn;
    bool m_InitSkipFlag = false;
};
