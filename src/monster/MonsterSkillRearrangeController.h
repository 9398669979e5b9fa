#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frame/ConstData.h"
#include "monster/MonsterSkillRearrangeViewController.h"
#include "ui/UIBehaviour.h"

struct PlayerMonsterInfo;

// Puts a monster's active skills in a new order: each tap on a current skill gives it the lowest
// free position, or frees its own; decide sends the order once every skill has one.
class MonsterSkillRearrangeController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterSkillRearrangeController)
public:
    using Action = std::function<void()>;
    using FinishDelegate = std::function<void(const std::array<int, ConstData::MonsterActiveSkillNum>&)>;

    MonsterSkillRearrangeController() = default;
    MonsterSkillRearrangeController(const MonsterSkillRearrangeController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/SkillRearrangeViewController";
    FIELDS(prefView)

    engine::Ref<MonsterSkillRearrangeViewController> view;
    std::array<int, ConstData::MonsterActiveSkillNum> rearrangedSkillIndexList{};
    FinishDelegate onFinish;
    int skillNum = 0;

    void Init(const PlayerMonsterInfo& monsterInfo, FinishDelegate finish);
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void OnSkillToggleChange(int skillIndex, bool isOn);
    void OnDecide();

    // The order as the request carries it: the list without its free positions.
    static std::vector<int> RequestSkillIndexList(
        const std::array<int, ConstData::MonsterActiveSkillNum>& list);
};
