/*
 * Declares the battle HUD as a thin front over three owned parts: static calls for skills, units
 * and effects go through one registered instance to its command panel, unit panels or displays.
 * Input runs the other way: a bound control calls OnButton, which ORs that button's bit into a
 * hold mask, while FirstTrig scans a separate trigger mask in the order of a fixed button list and
 * turns a set bit into an index. s_pInst links both directions, so a HUD must be registered before
 * the static calls have any effect. A small background component at the end takes pointer presses
 * so that their releases can be passed to the HUD.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BattleActionInfo.h"
#include "battle/scene/BattleButton.h"
#include "data/BuffEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "monster/MonsterUIUtil.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class RectTransform;
class Text;
class Toggle;
struct Sprite;
}  // namespace engine

// Forward declarations are enough here because the header uses these types only through pointers,
// references and smart pointers. BattleActionInfo is included in full instead, since its nested
// enums appear in a signature below and a nested type cannot be named from a forward declaration.
class BattleMonsterInfo;
class BattleSkillInfo;
class PassiveSkillData;
class BattleUIBar;
class BattleUICommandButton;
class BattleUIDamage;
class BattleUIDamageEffect;
class BattleUIEncounterEffect;
class BattleUIEnemyInfo;
class BattleUIHeatGauge;
class BattleUIMonsterDescription;
class BattleUIMonsterFollow;
class BattleUIPassiveSkillGuide;
class BattleUIPlayerInfo;
class BattleUIResultEffect;
class BattleUISkillBoostEffect;
class BattleUISkillGuide;
class BattleUISkillInfo;
class BattleUITargetSelect;
class BattleUICommandPanel;
class BattleUIDisplays;
class BattleUIUnitPanels;

// The battle's head-up display. Taps on its controls only raise bits of a 64-bit mask; the mask is
// latched once per frame after all updates, so the director and BattleMgr, which poll in their
// own updates, see each tap exactly once, in the frame after it. Everything other classes need is
// a class-level call on the one registered HUD; without a HUD each call does nothing.
class BattleUICommandSelect : public engine::Behaviour {
    ENGINE_COMPONENT(BattleUICommandSelect)
public:
    enum class eUIMode : int {
        // Lies outside the real modes, which start at 0. m_UIMode begins here, so the first mode
        // set differs from the stored one whichever it is, Loading included.
        Invalid = -1,
        Loading = 0,
        Start = 1,
        SkillWarning = 2,
        Confirm = 3,
        Select = 4,
        MonsterInfo = 5,
        Battle = 6,
    };
    enum class eTargetSelectMode : int { None = 0, Player = 1, Enemy = 2 };
    // Win and Lose double as positions in the RESULT_EFFECT arrays below, and Max equals
    // RESULT_EFFECT_NUM. A new result needs its value before Max, a higher count and an entry in
    // all three arrays, whose sizes are written out separately.
    enum class eResultEffectType : int { Win = 0, Lose = 1, Max = 2 };

    // One banner the director wants for a passive skill that acted.
    struct PassiveSkillEffectGuideRequest {
        // Both pointers are borrowed: the request neither copies nor frees the monster or the
        // skill, so whoever fills it must keep both alive for as long as the request is read.
        const BattleMonsterInfo* p_monster = nullptr;
        const PassiveSkillData* p_skill = nullptr;
    };

    static constexpr int FUNC_BTN_IDX_Help = 0;
    static constexpr int FUNC_BTN_IDX_Back = 1;
    static constexpr int FUNC_BTN_IDX_Item = 2;
    static constexpr int PASSIVESKILL_GUIDE_NUM = 7;
    static constexpr float PASSIVESKILL_GUIDE_DURATION = 2.5f;
    static constexpr float PASSIVESKILL_GUIDE_INTERVAL = 0.05f;
    static constexpr int RESULT_EFFECT_NUM = 2;
    // Indexed by eResultEffectType, as are the two state-name arrays that follow. Lose is 1, which
    // gives "arena_lose" here, "arena_lose_in" to show and "arena_lose_out" to hide. Reordering
    // one array without the others would pair an effect with the wrong animation state.
    static constexpr std::array<const char*, 2> RESULT_EFFECT_NAME_BUF = {"arena_win", "arena_lose"};
    static constexpr std::array<const char*, 2> RESULT_EFFECT_SHOW_STATE_NAME_BUF = {"arena_win_in",
                                                                                     "arena_lose_in"};
    static constexpr std::array<const char*, 2> RESULT_EFFECT_HIDE_STATE_NAME_BUF = {"arena_win_out",
                                                                                     "arena_lose_out"};

    // The order of these lists is part of their meaning, because FirstTrig answers a position in
    // the list and not the button's enum value. Keep the stated size equal to the number of
    // entries: a shorter initializer still compiles and fills the tail with the button whose value
    // is 0, which FirstTrig would then test as well.
    static constexpr std::array<eBattleButton, 5> PlayerButtonList = {
        eBattleButton::Player_0, eBattleButton::Player_1, eBattleButton::Player_2, eBattleButton::Player_3,
        eBattleButton::Player_4};
    static constexpr std::array<eBattleButton, 5> EnemyButtonList = {
        eBattleButton::Enemy_0, eBattleButton::Enemy_1, eBattleButton::Enemy_2, eBattleButton::Enemy_3,
        eBattleButton::Enemy_4};
    // The player buttons come first and the enemy buttons follow, so an index from this list tells
    // the side: 0-4 is a player, 5-9 an enemy. Enemy_2 sits at 5 + 2 = 7, and subtracting 5 gives
    // back its place in EnemyButtonList.
    static constexpr std::array<eBattleButton, 10> MonsterButtonList = {
        eBattleButton::Player_0, eBattleButton::Player_1, eBattleButton::Player_2, eBattleButton::Player_3,
        eBattleButton::Player_4, eBattleButton::Enemy_0,  eBattleButton::Enemy_1,  eBattleButton::Enemy_2,
        eBattleButton::Enemy_3,  eBattleButton::Enemy_4};
    static constexpr std::array<eBattleButton, 5> CommandButtonList = {
        eBattleButton::Command_0, eBattleButton::Command_1, eBattleButton::Command_2,
        eBattleButton::Command_3, eBattleButton::Command_4};
    // Skill buttons and their boost buttons run in parallel: index 3 is Skill_3 here and
    // SkillBoost_3 in the next list. Both must keep the same length and order for an index to mean
    // the same skill slot in either.
    static constexpr std::array<eBattleButton, 6> SkillButtonList = {
        eBattleButton::Skill_0, eBattleButton::Skill_1, eBattleButton::Skill_2,
        eBattleButton::Skill_3, eBattleButton::Skill_4, eBattleButton::Skill_5};
    static constexpr std::array<eBattleButton, 6> SkillBoostButtonList = {
        eBattleButton::SkillBoost_0, eBattleButton::SkillBoost_1, eBattleButton::SkillBoost_2,
        eBattleButton::SkillBoost_3, eBattleButton::SkillBoost_4, eBattleButton::SkillBoost_5};
    static constexpr std::array<eBattleButton, 5> SkillTargetButtonList = {
        eBattleButton::SkillTarget_0, eBattleButton::SkillTarget_1, eBattleButton::SkillTarget_2,
        eBattleButton::SkillTarget_3, eBattleButton::SkillTarget_4};

    // The constructors and the destructor are defined out of line because the unique_ptr members
    // point to types that are only declared here. Destroying such a member needs the full type, so
    // an inline or defaulted body in this header would not compile.
    BattleUICommandSelect();
    // A copy (a template's clone) takes the template names only.
    BattleUICommandSelect(const BattleUICommandSelect& other);
    ~BattleUICommandSelect() override;

    // Templates (editor values).
    std::string m_UIEnemyInfoPref = "Templates/Battle/EnemyInfo";
    std::string m_UITargetSelectPref = "Templates/Battle/TargetSelect";
    std::string m_CommandBtnPref = "Templates/Battle/CommandButton";
    std::string m_UIRaidBossEnemyInfoPref = "Templates/Battle/RaidBossEnemyInfo";
    std::string m_UIRaidBossHeatGaugePref = "Templates/Battle/RaidBossHeatGauge";
    std::string m_TestDamageValuePref;
    std::string m_TestResultMessagePref;
    std::string m_TestEnemyNamePref;
    std::string m_UIDamagePref = "Templates/Battle/DamageNumber";
    std::string m_UIDamageMissPref = "Templates/Battle/DamageMiss";
    std::string m_UIDamageCriticalPref = "Templates/Battle/DamageCritical";
    std::string m_UIDamageAilmentPref = "Templates/Battle/DamageAilment";
    std::string m_UIDamageEffectPref = "Templates/Battle/DamageEffect";
    std::string m_UIFollowHPBarPref = "Templates/Battle/FollowHPBar";
    std::string m_UIEnemyPassiveSkillEffectPref = "Templates/Battle/PassiveSkillGuideE";
    std::string m_UIPlayerPassiveSkillEffectPref = "Templates/Battle/PassiveSkillGuideP";
    std::string m_UIContinuePref = "Templates/Battle/Continue";

    // Lists every template name declared above. A new template string has to be added both as a
    // member and here, or it stays outside the set of fields the engine is told about.
    FIELDS(m_UIEnemyInfoPref, m_UITargetSelectPref, m_CommandBtnPref, m_UIRaidBossEnemyInfoPref,
           m_UIRaidBossHeatGaugePref, m_TestDamageValuePref, m_TestResultMessagePref, m_TestEnemyNamePref,
           m_UIDamagePref, m_UIDamageMissPref, m_UIDamageCriticalPref, m_UIDamageAilmentPref,
           m_UIDamageEffectPref, m_UIFollowHPBarPref, m_UIEnemyPassiveSkillEffectPref,
           m_UIPlayerPassiveSkillEffectPref, m_UIContinuePref)

    // Class-level calls act on the registered HUD; without one they do nothing and answer the
    // default.

    // ---- Input ----
    static bool CheckInpTrig(eBattleButton button);
    static bool CheckInpHold(eBattleButton button);
    static int GetInpCommandBtnIdx();
    static int GetInpSkillBtnIdx();
    static int GetInpSkillBoostBtnIdx();
    static int GetInpPlayerBtnIdx();
    static int GetInpEnemyBtnIdx();
    static int GetInpMonsterBtnIdx();
    static int GetInpSkillTargetBtnIdx();
    static void InitSkipMode(bool flg);

    // ---- Modes ----
    static void SetMode_Start();
    static void SetMode_SkillWarning();
    static void SetMode_CommandConfirm();
    static void SetMode_SkillSelect(int player_idx);
    static void SetMode_ItemSelect(int player_idx);
    static void SetMode_EnemySelect(int start_idx);
    static void SetMode_PlayerSelect(int start_idx);
    static void SetMode_MonsterInfo();
    static void SetMode_Battle();
    static bool IsCommandUIClosed();
    // Returned by value, so the caller's string stays valid after the HUD is gone, and the answer
    // given without a HUD needs no storage that outlives the call.
    static std::string GetTestResultMessagePref();
    static std::string GetTestEnemyNamePref();

    // ===== Class-level calls handed to the parts =====
    // Each forwards to the registered HUD's command panel, unit panels or displays.

    // ---- Command panel ----
    static void SetSkillButtonNum(int num);
    static void SetSkillInfo(int idx, const BattleSkillInfo* p_skill, bool isSkillBoost);
    // An item is described by the same BattleSkillInfo type as a skill; the extra num is what sets
    // this call apart from SetSkillInfo.
    static void SetItemInfo(int idx, const BattleSkillInfo* p_skill, int num);
    static void SetSkillInfoMode(eMonsterSkillInfoMode info_mode);
    static void SetSkillBoostGuideVisible(bool visible);
    static void EnableSkillSelect(int idx, bool flg);
    static void EnableItemSelect(int idx, bool flg);
    static void EnablePlayerSelect(int player_idx, const BattleMonsterInfo* p_monster, bool flg);
    static void EnableEnemySelect(int enemy_idx, const BattleMonsterInfo* p_monster, bool flg);

    // ---- Unit display (monster_idx is a unit slot 0-9) ----
    static void SetEnemyPartyInfo(int enemy_num, bool is_raidboss);
    static void InitMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster);
    static void SetMonsterActive(int monster_idx, bool active_flag);
    static void SetMonsterFocus(int monster_idx);
    static void SetMonsterActionTurn(int monster_idx, bool action_flag);
    static void UpdateMonsterStatus(int monster_idx, int hp, int hp_max, int ap, int ap_max);
    // The overload is picked by argument count alone, since all parameters are int.
    // UpdateMonsterStatus(2, 120, 200) means slot 2, hp 120 and ap 200; a caller who meant 200 as
    // hp_max gets no compile error and must pass all five values.
    static void UpdateMonsterStatus(int monster_idx, int hp, int ap);
    static void UpdateMonsterBuff(int monster_idx, eBuffType buff_type, int turn_cnt, int param_a,
                                  int param_b, int param_c);
    // Takes the monster itself instead of one buff's values, so the caller does not have to name a
    // buff type, a turn count or its parameters.
    static void UpdateMonsterBuff(int monster_idx, const BattleMonsterInfo* p_monster);
    static void UpdateHeatPoint(int heat_point);
    static void SetMonsterSkillInfo(int monster_idx, const BattleMonsterInfo* p_monster_info,
                                    const BattleSkillInfo* p_skill, const BattleMonsterInfo* p_target_info,
                                    int target_monster_idx, bool is_update_animation_play);
    static void UpdateMonsterSkillBoostInfo(int monster_idx, const BattleMonsterInfo* p_monster_info);
    static void ShowMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster_info);
    static BattleUICommandButton* MakeCommandBtn();

    // ---- Displays ----
    static void DispChangeHP(int disp_id, int add_value, BattleActionInfo::eChangeHPType type,
                             BattleActionInfo::eChangeHPAdditionalInfo additional_info_0,
                             BattleActionInfo::eChangeHPAdditionalInfo additional_info_1, int attack_count);
    static void DispMiss(int disp_id, int attack_count);
    static void DispInflictBuffUI(int disp_id, eBuffType buff_type, int param_a, int param_b, int param_c,
                                  int attack_count);
    static void DispEraseBuffUI(int disp_id, eBuffType buff_type, int attack_count);
    static bool IsDamageEffectFinished();
    // The sprite is passed as a shared_ptr by value, so the call holds its own share and the icon
    // cannot be freed while it runs. The type may stay incomplete here, as shared_ptr does not
    // need the full definition to be passed around.
    static void DispSkillGuide(int monster_idx, const std::string& title, const std::string& subject,
                               std::shared_ptr<engine::Sprite> iconSprite);
    static void DispSkillGuides(int monster_idx, const std::string& title, const std::string& subject,
                                std::shared_ptr<engine::Sprite> iconSprite,
                                const BattleSkillInfo* skill_info);
    static void DispSkillBoostEffect(bool isFirst);
    // onHide is taken by value, so it can be kept after the call returns; whatever it captures
    // must therefore stay valid until it has run. The requests come by reference and hold borrowed
    // pointers, so copying the vector does not extend the life of the monsters or skills.
    static void DispPassiveSkillGuide(const std::vector<PassiveSkillEffectGuideRequest>& requestList,
                                      std::function<void()> onHide);
    static void DispEncounterEffect();
    // isWin must not be used directly as an index into the RESULT_EFFECT arrays: true converts to
    // 1, which is the Lose entry, while Win is 0. Map it through eResultEffectType; the same holds
    // for HideResultEffect.
    static void ShowResultEffect(bool isWin);
    static void HideResultEffect(bool isWin);
    // onComplete gets the continue screen's result (BattleContinueController::eResult as int).
    static void DispContinueUI(std::function<void(int)> onComplete);
    static void SetMonsterFollowUIViewportPoint(int monster_idx, engine::Vector3 head_point,
                                                engine::Vector3 effect_point);
    static void SetMonsterFollowUIVisible(int monster_idx, bool visible);
    // ===== end of the forwards =====

    // The registered HUD, or none.
    static BattleUICommandSelect* Instantiate() { return s_pInst; }
    // Makes the HUD from its template under `parent` (the battle's interface canvas).
    static constexpr const char* kTemplatePath = "Templates/Battle/BattleUICommandSelect";
    // This is the call that makes a HUD. Instantiate, in spite of its name, only reads s_pInst and
    // creates nothing, so its callers must be ready for null.
    static BattleUICommandSelect* Create(engine::Transform* parent);
    // The component types the battle HUD's templates name.
    static void RegisterComponents();

    // Bound to controls.
    void OnButton(eBattleButton button) { m_BtnHold |= BattleButtonBit(button); }
    void OnBGPointerUp();
    void OnBackKey();

    // Buttons raise their value in the mask through it.
    void Wire(engine::Button* b, eBattleButton value);
    // These three accessors dereference the owning pointers without a check, so they may be used
    // only once the parts exist. They are const yet return a mutable reference, because a const
    // unique_ptr does not make its target const; a const HUD can still be changed through them.
    BattleUICommandPanel& CommandPanel() const { return *m_CommandPanel; }
    BattleUIUnitPanels& Units() const { return *m_Units; }
    BattleUIDisplays& Displays() const { return *m_Displays; }

    // Read access for tests and tools.
    eUIMode GetUIMode() const { return m_UIMode; }
    eTargetSelectMode GetTargetSelectMode() const { return m_TargetSelectMode; }
    eMonsterSkillInfoMode GetSkillInfoMode() const;
    bool IsSelectItem() const;
    int GetEnemyNum() const;
    BattleUIPlayerInfo* GetPlayerInfo(int idx) const;
    BattleUIEnemyInfo* GetEnemyInfo(int idx) const;
    BattleUITargetSelect* GetTargetSelect() const;
    BattleUISkillInfo* GetSkillInfoWidget(int idx) const;
    BattleUIHeatGauge* GetHeatGauge() const;
    engine::Button* GetSkillButton(int idx) const;
    engine::Button* GetFuncButton(int idx) const;
    engine::Toggle* GetSkipToggle() const;
    BattleUIMonsterDescription* GetMonsterDescription() const;
    size_t GetQueuedDamageCount(int slot) const;
    BattleUIMonsterFollow* GetMonsterFollow(int slot) const;
    BattleUIPassiveSkillGuide* GetPassiveSkillGuide(int side, int pos) const;
    BattleUISkillGuide* GetSkillGuide(int side) const;
    engine::GameObject* GetBoostFinishText() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Must run after all the updates of a frame. If it ran among them, whether a poller saw a tap
    // in this frame or the next would depend on which component happened to update first.
    void LatchInput();
    // Tests the bit without clearing it, so repeated queries against the same latched mask give
    // the same answer and several readers can see one tap. The mask is 64 bits wide; storing the
    // masked value in an int before comparing would lose the buttons in the upper half.
    bool IsTrig(eBattleButton b) const { return (m_BtnTrig & BattleButtonBit(b)) != 0; }
    // N is deduced from the list, so one loop serves the lists of 5, 6 and 10 buttons.
    template <size_t N>
    int FirstTrig(const std::array<eBattleButton, N>& list) const {
        // The lowest position wins when several bits are set: with Skill_2 and Skill_4 both
        // raised, SkillButtonList gives 2 and the other tap is not reported by this call.
        for (size_t i = 0; i < N; ++i)
            if (IsTrig(list[i])) return static_cast<int>(i);
        // No button of the list is raised. 0 cannot stand for this, as it is the first button, so
        // callers must test for a negative value before using the result as an index.
        return -1;
    }

    void Construct();
    void SetUIMode(eUIMode mode);
    void SetSelectAnimatorTrigger(const char* trigger);
    void SetTargetMode(eTargetSelectMode mode, bool in);

    // A plain pointer that owns nothing, so it does not keep the HUD alive and must not outlast
    // it. Being inline, it is defined once for the whole program although it sits in a header.
    static inline BattleUICommandSelect* s_pInst = nullptr;

    eUIMode m_UIMode = eUIMode::Invalid;
    bool m_MonsterFlg = false;
    // Collects button bits as controls call OnButton. The OR keeps different buttons side by side,
    // while two taps on the same button before a latch merge into one bit.
    uint64_t m_BtnHold = 0;
    // The mask IsTrig and FirstTrig read. OnButton does not touch it, so a tap stays invisible to
    // them until it has been carried over from m_BtnHold.
    uint64_t m_BtnTrig = 0;
    uint64_t m_BtnPrevHold = 0;
    float m_BtnLongPressTime = 0.6f;
    bool m_Constructed = false;

    engine::Ref<engine::RectTransform> m_CanvasTransform;
    engine::Ref<engine::GameObject> m_PanelTop;
    engine::Ref<engine::GameObject> m_PanelBattleRoot;
    engine::Ref<engine::GameObject> m_PanelDecide;
    engine::Ref<engine::GameObject> m_PanelPlayerStatus;
    engine::Ref<engine::GameObject> m_PanelCommand;
    engine::Ref<engine::GameObject> m_PanelSkillCommand;
    engine::Ref<engine::GameObject> m_PanelMenuCommand;
    engine::Ref<engine::GameObject> m_PanelEneEx;
    engine::Ref<engine::GameObject> m_PanelPassiveSkill;
    engine::Ref<engine::GameObject> m_PanelMonsterInfo;
    engine::Ref<engine::GameObject> m_PanelMonsterFollow;
    engine::Ref<engine::CanvasGroup> m_TopUICanvasGroup;
    engine::Ref<engine::CanvasGroup> m_BattleUICanvasGroup;
    engine::Ref<engine::Animator> m_PanelDecideUIAnimator;
    std::array<engine::Ref<engine::Animator>, 3> m_PanelSelectUIAnimatorBuf;
    eTargetSelectMode m_TargetSelectMode = eTargetSelectMode::None;

    // The parts, each owning its fields.
    std::unique_ptr<BattleUICommandPanel> m_CommandPanel;
    // Members are destroyed in reverse order of declaration, so parts still held at that point go
    // in the order displays, unit panels, command panel, and all of them before the panel
    // references above. Moving these members higher would change what a part can still reach while
    // it is being destroyed.
    std::unique_ptr<BattleUIUnitPanels> m_Units;
    std::unique_ptr<BattleUIDisplays> m_Displays;
};

// The battle background: a pointer released on it reaches the HUD. It takes the press too, since
// a release goes only to the object that was pressed.
class BattleUIBackgroundTouch : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
    ENGINE_COMPONENT(BattleUIBackgroundTouch)
public:
    BattleUIBackgroundTouch() = default;
    // The default copy is enough here because this component has no fields of its own, unlike the
    // HUD, whose unique_ptr members rule out a member-by-member copy.
    BattleUIBackgroundTouch(const BattleUIBackgroundTouch&) = default;
    // The body is empty but the override has to stay: handling the press is what makes this object
    // the pressed one, and without it OnPointerUp would not be called.
    void OnPointerDown(engine::PointerEventData& /*data*/) override {}
    void OnPointerUp(engine::PointerEventData& data) override;
};
