#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/scene/BattleResultInfo.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "ui/UIBehaviour.h"

class CommonUIController;
class WindowBController;
class TouchPanel;
class ResultMonsterListController;
class ResultItemListController;
class ResultSkillBoostExpBonusController;

// The result of a won quest battle: experience gauges with level-ups, the status gains of the
// monsters that levelled up, then the treasure. Driven by taps; only the gauges run by themselves.
// Two machines: the outer one updates the inner one, or holds a state change until every
// condition the leaving state added is met.
class BattleResultController : public UIBehaviour, public StateOwner<BattleResultController> {
    ENGINE_COMPONENT_NOCOPY(BattleResultController)
    friend class StateOwner<BattleResultController>;
    template <class Result>
    friend void OpenResultWindow(Result&, void (Result::*)());

public:
    static constexpr float MonsterExpAnimationTime = 2.0f;
    static constexpr float LevelUpSEInterval = 0.25f;
    static constexpr float GaugeSEInterval = 0.1f;
    static constexpr const char* kTemplatePath = "Templates/Battle/Result/BattleResult";

    // Editor values.
    std::string captionTemplate = "Templates/Battle/Result/Caption";
    std::string windowTemplate = "Templates/UI/WindowB";
    std::string monsterListTemplate = "Templates/Battle/Result/MonsterRow";
    engine::Vector2 monsterListTopOffset{0, 330};
    engine::Vector2 monsterListInterval{0, -150};
    std::string itemListTemplate = "Templates/Battle/Result/ItemRow";
    engine::Vector2 itemListTopOffset{0, 280};
    engine::Vector2 itemListInterval{0, -150};
    std::string skillBoostExpBonusTemplate = "Templates/Battle/Result/BonusRow";
    engine::Vector2 skillBoostExpBonusTopOffset{0, -420};
    engine::Ref<engine::Transform> farUIRoot;
    engine::Ref<engine::Transform> nearUIRoot;

    // Stores the record; the screen starts on its first frame.
    void Open(BattleResultInfo resultInfo);
    void OnSkipRequest() { isSkipRequested = true; }
    void OnMonsterStatusInfoSkipRequest() { isSkipRequested = true; }

    bool isFinished = false;

    // Read access for tests.
    const std::vector<engine::Ref<ResultMonsterListController>>& GetMonsterRows() const {
        return monsterListList;
    }
    const std::vector<engine::Ref<ResultItemListController>>& GetItemRows() const { return itemListList; }
    ResultSkillBoostExpBonusController* GetBonusRow() const { return skillBoostExpBonusController.Get(); }
    std::string GetStateName() const;
    float GetDeltaTime() const { return deltaTime; }
    // A ready result screen under `parent` (the battle's top canvas).
    static BattleResultController* Create(engine::Transform* parent);

protected:
    void Start() override;
    void Update() override;

private:
    void State_Open(FSM::Case c);
    void ToMonsterExp();
    void State_MonsterExp(FSM::Case c);
    void State_MonsterStatus(FSM::Case c);
    void State_Item(FSM::Case c);

    void DrawGauges(float progress);
    void ShowStatusPage(int page);
    void RemoveMonsterRows();
    bool AnyLevelUp() const;
    engine::Transform* WindowRoot() const;

    engine::Ref<CommonUIController> captionController;
    engine::Ref<WindowBController> windowController;
    engine::Ref<TouchPanel> touchPanel;
    engine::Ref<ResultSkillBoostExpBonusController> skillBoostExpBonusController;
    FSM superStateMachine;
    FSM stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    BattleResultInfo resultInfo;
    std::vector<engine::Ref<ResultMonsterListController>> monsterListList;
    std::vector<int> monsterLevelList;
    std::vector<engine::Ref<ResultItemListController>> itemListList;
    bool isSkipRequested = false;
    float deltaTime = 0;
    float levelUpSETime = 0;
    float gaugeTime = 0;
    int counter = 0;
    bool m_GaugeSEFlag = false;
};
