#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ActiveSkillMasterInfo.h"
#include "data/MasterList.h"
#include "data/MonsterRarityMasterInfo.h"
#include "data/PassiveSkillMasterInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterEvolve2View.h"
#include "ui/UIBehaviour.h"

class MonsterCompositionWindowAController;

enum class eMonsterEvolutionSkillSelectMode : int { ActiveSkillSelect = 0, PassiveSkillSelect = 1 };

// Which skills the evolved monster keeps: ticks in the base monster's list (before) and in the
// evolved form's own list (after) build the resulting list (custom) in the order they were made;
// the evolved form's locked skills always follow the ticked ones. Three status windows show the
// lists side by side; the before and after rows carry the toggles the player ticks.
class MonsterEvolutionSkillSelectController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(MonsterEvolutionSkillSelectController)
public:
    static constexpr int kSlotNum = 6;

    struct SkillInfo {
        SkillInfo(int skillID, std::string name, std::string description, std::string growthValueText,
                  std::string targetTypeText, engine::Color targetTypeTextColor,
                  std::shared_ptr<engine::Sprite> iconSprite, int skillLevel, bool isLocked);
        virtual ~SkillInfo() = default;
        virtual std::string MakeAPCostText(eElement monsterElement) const;
        virtual engine::Color GetAPCostTextColor(eElement monsterElement) const;

        int skillID;
        std::string name;
        std::string description;
        std::string growthValueText;
        std::string targetTypeText;
        engine::Color targetTypeTextColor;
        std::shared_ptr<engine::Sprite> iconSprite;
        int skillLevel;
        bool isLocked;
    };
    struct ActiveSkillInfo : SkillInfo {
        ActiveSkillInfo(MasterRef<ActiveSkillMasterInfo> skillMast, int level, bool locked,
                        eActiveSkillTarget target);
        std::string MakeAPCostText(eElement monsterElement) const override;
        engine::Color GetAPCostTextColor(eElement monsterElement) const override;
        MasterRef<ActiveSkillMasterInfo> skillMast;
    };
    struct PassiveSkillInfo : SkillInfo {
        PassiveSkillInfo(const PassiveSkillMasterInfo& skillMast, int level, bool locked);
    };
    using SkillList = std::array<std::shared_ptr<SkillInfo>, kSlotNum>;
    enum class eWindow : int { Before = 0, After = 1 };

    // "SkillInfo_APCostFormat" with the cost after the element's reduction.
    static std::string MakeAPCostText(const ActiveSkillMasterInfo& skillMast, eElement monsterElement);

    std::string viewPrefab = "Templates/Monster/EvolveSkillSelectView";
    engine::Ref<MonsterEvolve2View> view;
    std::string windowAPrefab = "Templates/Monster/CompositionWindowA";
    engine::Ref<MonsterCompositionWindowAController> afterSkillWindow;
    engine::Ref<MonsterCompositionWindowAController> beforeSkillWindow;
    engine::Ref<MonsterCompositionWindowAController> customSkillWindow;
    std::function<void(const std::vector<int>&)> onDecide;

    void SetMonsterInfo(const PlayerMonsterInfo& baseMonsterInfo, const PlayerMonsterInfo& afterMonsterInfo);
    void Open(eMonsterEvolutionSkillSelectMode mode, std::function<void()> onOpen);
    void Close(std::function<void()> onClose);

    // A toggle of the before or after window changed.
    void SetTicked(eWindow window, int row, bool isOn);
    void OnSkillToggleChange();
    void Decide();

    bool IsTicked(eWindow window, int row) const;
    bool IsToggleEnabled(eWindow window, int row) const;
    bool IsDecideEnabled() const { return customSkillNum >= minSkillNum; }
    bool IsGuideVisible() const { return customSkillNum < customizableSkillSlotNum; }
    std::string GuideText() const;
    const std::string& GuideTitle() const { return m_GuideText; }
    const SkillList& List(eWindow window) const {
        return window == eWindow::Before ? beforeSkillInfoList : afterSkillInfoList;
    }
    const SkillList& CustomList() const { return customSkillInfoList; }
    eMonsterEvolutionSkillSelectMode Mode() const { return m_Mode; }
    MonsterCompositionWindowAController* Window(eWindow window) const {
        return window == eWindow::Before ? beforeSkillWindow.Get() : afterSkillWindow.Get();
    }

    SkillList beforeSkillInfoList;
    SkillList afterSkillInfoList;
    SkillList customSkillInfoList;
    int customSkillNum = 0;
    int customizableSkillSlotNum = 0;
    int minSkillNum = 1;
    PlayerMonsterInfo beforeMonsterInfo;
    MasterRef<MonsterRarityMasterInfo> beforeMonsterRarityMast;
    PlayerMonsterInfo afterMonsterInfo;
    MasterRef<MonsterRarityMasterInfo> afterMonsterRarityMast;

protected:
    void Awake() override;

private:
    // The guide and the decide button follow the custom list.
    void RefreshView();
    void BuildLists(bool active);
    void Preselect();
    void UpdateSkillToggleEnable();
    void ShowWindows(const char* afterTitle, const char* beforeTitle, const char* customTitle);
    void SetSkillInfo(MonsterCompositionWindowAController* window, const SkillList& list,
                      const PlayerMonsterInfo& monster);
    // The windows' rows, toggles and the custom window's guide line follow the lists.
    void RefreshWindows();

    eMonsterEvolutionSkillSelectMode m_Mode = eMonsterEvolutionSkillSelectMode::ActiveSkillSelect;
    std::array<bool, kSlotNum> m_BeforeTicked{};
    std::array<bool, kSlotNum> m_AfterTicked{};
    std::array<bool, kSlotNum> m_BeforeEnabled{};
    std::array<bool, kSlotNum> m_AfterEnabled{};
    std::string m_GuideText;
    // Set while the toggles are set from the ticks, so their change reports are not taken as taps.
    bool m_SyncingToggles = false;
};
