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
#include "monster/MonsterUIUtil.h"
#include "ui/UIBehaviour.h"

class BattleMonsterInfo;
class MonsterThumbnailController;

enum class eMonsterCompositionWindowAInfoMode : int {
    Status = 0,
    ActiveSkill = 1,
    PassiveSkill = 2,
    Other = 3,
    Equipment = 4,
    Num = 5
};
enum class eMonsterCompositionWindowAStatusInfoMode : int {
    LevelAndRarity = 0,
    Composition = 1,
    Evolution = 2,
    Battle = 3
};

// One status row: the value, a delta line and the arrows of a value above or below the base.
struct MonsterStatusView {
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> deltaValueText;
    engine::Ref<engine::Image> upArrowImage;
    engine::Ref<engine::Image> downArrowImage;
    FIELDS(valueText, deltaValueText, upArrowImage, downArrowImage)
};

struct MonsterOtherStatusView {
    engine::Ref<engine::Text> otherHPText;
    engine::Ref<engine::Text> otherAPText;
    engine::Ref<engine::Text> otherAtkText;
    engine::Ref<engine::Text> otherDefText;
    engine::Ref<engine::Text> otherWisText;
    engine::Ref<engine::Text> otherGutText;
    engine::Ref<engine::Text> otherSpdText;
    FIELDS(otherHPText, otherAPText, otherAtkText, otherDefText, otherWisText, otherGutText, otherSpdText)
};

struct MonsterBattleView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> buffNameText;
    engine::Ref<engine::Text> buffTurnText;
    engine::Ref<engine::Image> playerTargetImage;
    engine::Ref<engine::Image> enemyTargetImage;
    FIELDS(root, levelText, buffNameText, buffTurnText, playerTargetImage, enemyTargetImage)
};

struct MonsterActiveSkillView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Toggle> checkToggle;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> growthValueText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> targetTypeText;
    engine::Ref<engine::Text> apCostText;
    engine::Ref<engine::Image> lockImage;
    FIELDS(root, checkToggle, iconImage, nameText, descriptionText, growthValueText, levelText,
           targetTypeText, apCostText, lockImage)
};

struct MonsterPassiveSkillView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> growthValueText;
    engine::Ref<engine::Text> levelText;
    FIELDS(root, nameText, descriptionText, growthValueText, levelText)
};

struct MonsterEquipmentView {
    engine::Ref<engine::Text> nameText;
    FIELDS(nameText)
};

// The parts of the monster status window.
class MonsterCompositionWindowAView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterCompositionWindowAView)
public:
    MonsterCompositionWindowAView() = default;
    MonsterCompositionWindowAView(const MonsterCompositionWindowAView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> guideText;
    engine::Ref<engine::GameObject> monsterCategoryRoot;
    engine::Ref<engine::Text> monsterCategoryNameText;
    engine::Ref<engine::GameObject> personalityRoot;
    engine::Ref<engine::Text> personalityNameText;
    std::vector<engine::Ref<engine::GameObject>> infoRootList =
        std::vector<engine::Ref<engine::GameObject>>(5);
    engine::Ref<engine::Text> statusNextExpText;
    MonsterStatusView statusHPView, statusAPView, statusAtkView, statusDefView, statusSpdView, statusWisView,
        statusGutView;
    engine::Ref<engine::GameObject> statusExpBarRoot;
    engine::Ref<engine::Image> statusExpBarImage;
    engine::Ref<engine::Image> statusExpBarMaxImage;
    engine::Ref<engine::GameObject> compositionInfoRoot;
    engine::Ref<engine::Transform> monsterIconRoot;
    engine::Ref<engine::Text> monsterNotesText;
    engine::Ref<engine::GameObject> lvAndRareRoot;
    engine::Ref<engine::Text> maxLevelText;
    engine::Ref<engine::Image> elementImage;
    engine::Ref<engine::Image> rarityImage;
    std::vector<engine::Ref<engine::Image>> rarityStarIconImageList =
        std::vector<engine::Ref<engine::Image>>(6);
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::GameObject> evolutionRoot;
    engine::Ref<engine::Text> afterMonsterCostText;
    engine::Ref<engine::Text> movePowerText;
    engine::Ref<engine::GameObject> moveObj;
    engine::Ref<engine::Text> nutsEatNumberText;
    engine::Ref<engine::GameObject> limitOverCountRoot;
    engine::Ref<engine::Text> limitOverCountText;
    MonsterOtherStatusView otherStatus;
    engine::Ref<engine::Text> acquirableSkillText;
    MonsterBattleView battleView;
    std::vector<MonsterActiveSkillView> activeSkillViewList = std::vector<MonsterActiveSkillView>(6);
    engine::Ref<engine::Button> activeSkillInfoButton;
    std::vector<MonsterPassiveSkillView> passiveSkillViewList = std::vector<MonsterPassiveSkillView>(6);
    engine::Ref<engine::Button> passiveSkillInfoButton;
    std::vector<MonsterEquipmentView> equipmentViewList = std::vector<MonsterEquipmentView>(3);

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, guideText, monsterCategoryRoot,
           monsterCategoryNameText, personalityRoot, personalityNameText, infoRootList, statusNextExpText,
           statusHPView, statusAPView, statusAtkView, statusDefView, statusSpdView, statusWisView,
           statusGutView, statusExpBarRoot, statusExpBarImage, statusExpBarMaxImage, compositionInfoRoot,
           monsterIconRoot, monsterNotesText, lvAndRareRoot, maxLevelText, elementImage, rarityImage,
           rarityStarIconImageList, costText, evolutionRoot, afterMonsterCostText, movePowerText, moveObj,
           nutsEatNumberText, limitOverCountRoot, limitOverCountText, otherStatus, acquirableSkillText,
           battleView, activeSkillViewList, activeSkillInfoButton, passiveSkillViewList,
           passiveSkillInfoButton, equipmentViewList)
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
    MonsterCompositionWindowAController(const MonsterCompositionWindowAController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/CompositionWindowAView";
    FIELDS(prefView)

    engine::Ref<MonsterCompositionWindowAView> view;
    Action onMonsterSelect;
    std::function<void(int, bool)> onSkillToggleChange;

    void Open(const PlayerMonsterInfo& monsterInfo, Action onAnimationEnd);
    void Open(BattleMonsterInfo* monsterInfo, Action onAnimationEnd);
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    bool IsOpen() const;
    bool IsClose() const;

    void SetMonsterInfo(const PlayerMonsterInfo& monsterInfo);
    void SetMonsterInfo(BattleMonsterInfo* monsterInfo);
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
    void SetActiveSkillInfoVisible(int index, bool visible);
    void SetActiveSkillInfo(int index, std::shared_ptr<engine::Sprite> iconSprite, const std::string& name,
                            const std::string& description, const std::string& growthValueText,
                            int skillLevel, const std::string& targetTypeText,
                            engine::Color targetTypeTextColor, const std::string& apCostText,
                            engine::Color apCostTextColor);
    void SetActiveSkillToggleEnable(bool enabled);
    void SetActiveSkillToggleEnable(int index, bool enabled);
    void SetActiveSkillLockIconVisible(int index, bool visible);
    bool GetActiveSkillLockIconVisible(int index) const;
    void SetIsActiveSkillToggleOn(int index, bool isOn);
    bool IsActiveSkillToggleOn(int index) const;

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

    BattleMonsterInfo* monsterInfo = nullptr;
    std::unique_ptr<BattleMonsterInfo> m_OwnUnit;  // the unit made from a player monster
    int partyMemberIndex = -1;
    std::string title;
    InfoMode infoMode = InfoMode::Status;
    StatusInfoMode statusInfoMode = StatusInfoMode::LevelAndRarity;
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
