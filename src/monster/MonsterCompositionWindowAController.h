/*
 * Declares the controller that puts one monster's data into a MonsterCompositionWindowAView.
 * Whichever overload of Open or SetMonsterInfo brings the monster in, the unit on show is reached
 * through the single monsterInfo pointer, and that pointer is what GetMonsterInfo hands back. What
 * is visible depends on separate modes: one for the page, one for the status area and one for each
 * of the two skill pages. The embedding screen hears back through the two public callbacks and
 * through the Action given to Open or Close.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUIBuff.h"
#include "data/MasterList.h"
#include "data/MonsterMasterInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterActiveSkillView.h"
#include "monster/MonsterBattleView.h"
#include "monster/MonsterCompositionWindowAView.h"
#include "monster/MonsterEquipmentView.h"
#include "monster/MonsterOtherStatusView.h"
#include "monster/MonsterPassiveSkillView.h"
#include "monster/MonsterStatusView.h"
#include "monster/MonsterUIUtil.h"
#include "ui/UIBehaviour.h"

class BattleMonsterInfo;
class MonsterThumbnailController;

// The values run from zero without gaps, so a page can serve as an index and Num is the count of
// pages, not a page itself. Equipment = 4 is the last valid index into infoModeTitleList here and
// infoRootList in the view, which both have five entries. A new page has to go before Num, and
// both lists must grow with it.
enum class eMonsterCompositionWindowAInfoMode : int {
    Status = 0,
    ActiveSkill = 1,
    PassiveSkill = 2,
    Other = 3,
    Equipment = 4,
    Num = 5
};
// Chosen separately from the page, so any page can be combined with any of these. Unlike the page
// enum it has no count entry, so code that loops over the values has nothing here to stop at.
enum class eMonsterCompositionWindowAStatusInfoMode : int {
    LevelAndRarity = 0,
    Composition = 1,
    Evolution = 2,
    Battle = 3
};

// The monster status window: five pages (status, active and passive skills, other, equipment), a
// status area whose extra rows depend on the screen that embeds it, and skill rows that can carry
// check toggles and lock marks. It shows one battle unit: a player's monster is turned into one
// with full status, while the battle screen hands in its live unit.
class MonsterCompositionWindowAController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterCompositionWindowAController)
public:
    using Action = std::function<void()>;
    using InfoMode = eMonsterCompositionWindowAInfoMode;
    using StatusInfoMode = eMonsterCompositionWindowAStatusInfoMode;

    static const std::array<const char*, 5> infoModeTitleList;
    static const std::array<const char*, 15> monsterAcquirableSkill;
    // The rows' colours of a value above and below its base.
    static constexpr engine::Color kStatusUpColor{1.0f, 0.85f, 0.2f, 1.0f};
    static constexpr engine::Color kStatusDownColor{0.45f, 0.65f, 1.0f, 1.0f};
    static constexpr int kStatusFeedLimit = 50;
    static constexpr int kLimitOverMax = 4;

    MonsterCompositionWindowAController() = default;
    // Written out because the unique_ptr members would otherwise leave the class without a usable
    // copy constructor. A copy takes the base part and the template path; the view, the callbacks,
    // the unit and the modes all start from their defaults, so two controllers do not share a
    // unit.
    MonsterCompositionWindowAController(const MonsterCompositionWindowAController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/CompositionWindowAView";
    FIELDS(prefView)

    engine::Ref<MonsterCompositionWindowAView> view;
    Action onMonsterSelect;
    std::function<void(int, bool)> onSkillToggleChange;

    void Open(const PlayerMonsterInfo& monsterInfo, Action onAnimationEnd);
    // The unit comes in as a raw pointer and stays the caller's, so it must outlive its use by
    // this window. The overload above takes a player monster by const reference instead, and the
    // unit made from it belongs to the controller.
    void Open(BattleMonsterInfo* monsterInfo, Action onAnimationEnd);
    // Takes no monster. Until one has been given by another call, monsterInfo is still null.
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    bool IsOpen() const;
    bool IsClose() const;

    void SetMonsterInfo(const PlayerMonsterInfo& monsterInfo);
    void SetMonsterInfo(BattleMonsterInfo* monsterInfo);
    // Only stores the number. Nothing is redrawn by this call, so it does not by itself change
    // what is on screen.
    void SetPartyMemberIndex(int index) { partyMemberIndex = index; }
    void InitMonsterInfo();
    void SetInfoMode(InfoMode infoMode, bool reopen);
    void SaveInfoMode(int mode);
    void SetStatusInfoMode(StatusInfoMode mode);
    void SetTitle(const std::string& text);
    void SetGuideTextVisible(bool visible);
    void SetGuideText(const std::string& text);
    void SetActiveSkillInfoMode(eMonsterSkillInfoMode mode);
    void SetPassiveSkillInfoMode(eMonsterSkillInfoMode mode);
    void OnActiveSkillInfoButtonClick();
    void OnPassiveSkillInfoButtonClick();
    // The view starts with six active skill rows, so with that default the index here and in the
    // calls below runs from 0 to 5.
    void SetActiveSkillInfoVisible(int index, bool visible);
    void SetActiveSkillInfo(int index, std::shared_ptr<engine::Sprite> iconSprite, const std::string& name,
                            const std::string& description, const std::string& growthValueText,
                            int skillLevel, const std::string& targetTypeText,
                            engine::Color targetTypeTextColor, const std::string& apCostText,
                            engine::Color apCostTextColor);
    void SetActiveSkillToggleEnable(bool enabled);
    // Do not drop the second argument by accident: a call with just a row number, such as 2, still
    // compiles, because 2 converts to true and the overload without an index is picked.
    void SetActiveSkillToggleEnable(int index, bool enabled);
    void SetActiveSkillLockIconVisible(int index, bool visible);
    bool GetActiveSkillLockIconVisible(int index) const;
    void SetIsActiveSkillToggleOn(int index, bool isOn);
    bool IsActiveSkillToggleOn(int index) const;

    // Null until a monster has been set. The pointer is to const, so callers can read the unit
    // through it but not change it.
    const BattleMonsterInfo* GetMonsterInfo() const { return monsterInfo; }
    InfoMode GetInfoMode() const { return infoMode; }
    StatusInfoMode GetStatusInfoMode() const { return statusInfoMode; }
    eMonsterSkillInfoMode GetActiveSkillInfoMode() const { return activeSkillInfoMode; }
    eMonsterSkillInfoMode GetPassiveSkillInfoMode() const { return passiveSkillInfoMode; }
    MonsterThumbnailController* GetMonsterIcon() const { return m_Icon.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void OpenShown(StatusInfoMode mode, Action onAnimationEnd);
    void ApplyInfoMode();
    void ApplyStatusInfoMode();
    void UpdateTitle();
    void RefreshAll();
    void RefreshStatus();
    void RefreshActiveSkills();
    void RefreshPassiveSkills();
    void RefreshOther();
    void ApplySkillDetail();

    // Does not own the unit. It refers either to the one held in m_OwnUnit or to a live unit owned
    // elsewhere. Replacing m_OwnUnit destroys the unit it held, so this pointer must be moved on
    // in the same step or it would dangle.
    BattleMonsterInfo* monsterInfo = nullptr;
    std::unique_ptr<BattleMonsterInfo> m_OwnUnit;  // the unit made from a player monster
    // Starts at -1, which is no valid position, so an index that was never set can be told from
    // member 0.
    int partyMemberIndex = -1;
    std::string title;
    InfoMode infoMode = InfoMode::Status;
    StatusInfoMode statusInfoMode = StatusInfoMode::LevelAndRarity;
    // Each skill page keeps its own detail level, so switching the active skills away from Summary
    // need not touch the passive ones.
    eMonsterSkillInfoMode activeSkillInfoMode = eMonsterSkillInfoMode::Summary;
    eMonsterSkillInfoMode passiveSkillInfoMode = eMonsterSkillInfoMode::Summary;
    BattleUIBar battleHPBar;
    BattleUIBar battleAPBar;
    BattleUIBuff buffUI;
    MasterRef<MonsterMasterInfo> m_monster;
    std::unique_ptr<PlayerMonsterInfo> p_monster;
    bool m_BattleFlag = false;
    int m_InfoModeIndex = 0;
    engine::RoutineHandle closeRoutine;
    engine::Ref<MonsterThumbnailController> m_Icon;
};
