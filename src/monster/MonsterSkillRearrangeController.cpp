/*
 * Keeps the order in which a monster's active skills are chosen and passes it on when the player
 * decides. Init fills the view and resets the order, each toggle takes or frees a position, and
 * OnDecide hands the list to the callback. In the list the index is the new position and the value
 * is the old skill index, with -1 for a free position.
 */
#include "monster/MonsterSkillRearrangeController.h"

#include <algorithm>

#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "monster/MonsterPartyComponents.h"

void MonsterSkillRearrangeController::Init(const PlayerMonsterInfo& monsterInfo, FinishDelegate finish) {
    // Must come before Instantiate, which needs the component types to be registered.
    RegisterMonsterPartyComponents();
    // A second Init uses the existing view again instead of stacking another one.
    if (!view)
        if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
            view = go->GetComponent<MonsterSkillRearrangeViewController>();
    MonsterSkillRearrangeViewController* v = view.Get();
    // Set before the skills are filled in, because the view uses the element when it makes the AP
    // cost text.
    if (v && monsterInfo.monsterMaster()) v->monsterElement = monsterInfo.monsterMaster()->element;
    skillNum =
        static_cast<int>(std::count_if(monsterInfo.activeSkillIDList.begin(),
                                       monsterInfo.activeSkillIDList.end(), [](int id) { return id > 0; }));
    // The skills are packed at the front of the lists.
    for (int i = 0; i < skillNum && v; ++i) {
        const size_t at = static_cast<size_t>(i);
        // The level list may be shorter than the ID list; a skill without an entry gets level 0.
        const int level =
            at < monsterInfo.activeSkillLevelList.size() ? monsterInfo.activeSkillLevelList[at] : 0;
        v->SetActiveSkillInfo(i, monsterInfo.activeSkillIDList[at], level);
    }
    rearrangedSkillIndexList.fill(-1);
    onFinish = std::move(finish);
    if (!v) return;
    // Tied to this object's lifetime through IfAlive, since the view holds the callback.
    v->onSkillToggleChange = engine::IfAlive(this, &MonsterSkillRearrangeController::OnSkillToggleChange);
    v->onDecide = engine::IfAlive(this, &MonsterSkillRearrangeController::OnDecide);
    v->SetDecideButtonEnabled(false);
}

void MonsterSkillRearrangeController::Open(Action onAnimationEnd) {
    if (MonsterSkillRearrangeViewController* v = view.Get())
        v->Open(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
}

void MonsterSkillRearrangeController::Close(Action onAnimationEnd) {
    if (MonsterSkillRearrangeViewController* v = view.Get())
        v->Close(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
}

// Ignores the toggle's new state and goes by the list alone. With three skills, tapping 2, 0 and 1
// gives 2, 0, 1; tapping 0 again frees position 1 and leaves 2, -1, 1. The next skill tapped
// without a position then takes position 1, not the end.
void MonsterSkillRearrangeController::OnSkillToggleChange(int skillIndex, bool) {
    auto& list = rearrangedSkillIndexList;
    int order = -1;
    auto at = std::find(list.begin(), list.end(), skillIndex);
    if (at == list.end()) {
        auto free = std::find(list.begin(), list.end(), -1);
        // All positions are taken, so neither the list nor the view changes.
        if (free == list.end()) return;
        *free = skillIndex;
        order = static_cast<int>(free - list.begin());
    } else {
        *at = -1;
    }
    MonsterSkillRearrangeViewController* v = view.Get();
    if (!v) return;
    v->SetActiveSkillOrder(skillIndex, order);
    const auto taken = std::count_if(list.begin(), list.end(), [](int i) { return i != -1; });
    // Decide is available only while each counted skill has a position, so freeing one turns it
    // off again.
    v->SetDecideButtonEnabled(taken == skillNum);
}

void MonsterSkillRearrangeController::OnDecide() {
    // Passes the full fixed-size list, which still holds -1 in the places that a monster with
    // fewer skills leaves free.
    if (onFinish) onFinish(rearrangedSkillIndexList);
}

std::vector<int> MonsterSkillRearrangeController::RequestSkillIndexList(
    const std::array<int, ConstData::MonsterActiveSkillNum>& list) {
    std::vector<int> sent;
    // Keeps the order of the entries: 2, 0, -1 becomes 2, 0.
    for (int index : list)
        if (index != -1) sent.push_back(index);
    return sent;
}
