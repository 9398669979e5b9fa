/*
 * Plans the moves of quest objects that walk by themselves. Entry builds the work data a
 * calculator searches on, Prepare loads it with the mover's power and position, and _Calc searches
 * a route and appends its steps to the mover. Entry has to come first: without the work data both
 * calculators add no steps.
 */
#include "quest/runtime/QuestObjectAI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestObjectAICalc_ChaseTarget.h"
#include "quest/runtime/QuestObjectAICalc_Patrol.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"

void QuestObjectAI::Entry(const TiledMapData::Layer* layer, int first_gid, QuestObjectMover& mover) {
    if (!m_AICalc) return;
    engine::GameObject* parent = nullptr;
    // An object at the top of the hierarchy has no parent transform, so its calculator gets null.
    if (auto* p = gameObject()->GetTransform()->parent()) parent = p->gameObject();
    m_AICalc->Entry(layer, first_gid, parent, mover);
}

void QuestObjectAICalc::Entry(const TiledMapData::Layer* layer, int first_gid, engine::GameObject* parent,
                              QuestObjectMover& mover) {
    // A repeated Entry drops the earlier work data and starts afresh, before the calculator's own
    // _Entry runs.
    m_Work = std::make_unique<QuestObjectAIWork>();
    m_Work->Init(layer, first_gid, mover.GetMoveCostData());
    m_Parent = parent;
    _Entry(mover);
}

void QuestObjectAICalc::Prepare(QuestObjectMover& mover) {
    if (m_Work) {
        const QuestVector2Int p = mover.Position();
        m_Work->Prepare(mover.MovePower(), p.x, p.y);
    }
    _Prepare(mover);
}

void QuestObjectAICalc_ChaseTarget::_Entry(QuestObjectMover& mover) {
    m_Route.clear();
    // A negative move power would turn into a huge size in the cast, hence the floor of 0.
    m_Route.reserve(static_cast<std::size_t>(std::max(mover.MovePower(), 0)));
    m_AStar.Init();
}

bool QuestObjectAICalc_ChaseTarget::_Calc(const QuestMainInfo& info, QuestObjectMover& mover) {
    QuestObjectEntity* player = info.questObj ? info.questObj->Player() : nullptr;
    if (!player || !m_Work) return true;
    const QuestVector2Int target = player->Mover().CalcTargetPos();
    const QuestVector2Int c = m_Work->GetCenter();
    // Distance counts steps along both axes: with a range of 3, a player 2 across and 1 down is
    // chased, one 2 across and 2 down is not.
    if (std::abs(target.x - c.x) + std::abs(target.y - c.y) > m_Range) return true;
    m_AStar.SeachRoute(m_Route, mover.MovePower(), *m_Work, target.x, target.y);
    for (const auto& s : m_Route) mover.AddRoute(s);
    return true;
}

void QuestObjectAICalc_Patrol::_Entry(QuestObjectMover& mover) {
    m_Route.clear();
    m_Route.reserve(static_cast<std::size_t>(std::max(mover.MovePower(), 0)));
    m_AStar.Init();
}

bool QuestObjectAICalc_Patrol::_Calc(const QuestMainInfo& info, QuestObjectMover& mover) {
    // An empty list has no name to look for: the patroller stays, as with a name not found.
    if (m_TargetList.empty() || !info.questObj || !m_Work) return true;
    const std::string& name = m_TargetList[static_cast<std::size_t>(m_TargetIdx)];
    QuestObjectEntity* target = nullptr;
    // With several objects of the same name, the first in the list is the target.
    for (QuestObjectEntity* e : info.questObj->Other())
        if (e && e->gameObject()->GetName() == name) {
            target = e;
            break;
        }
    if (!target) return true;
    const QuestVector2Int goal = target->Mover().CalcTargetPos();
    m_AStar.SeachRoute(m_Route, mover.MovePower(), *m_Work, goal.x, goal.y);
    for (const auto& s : m_Route) mover.AddRoute(s);
    // Moves on to the next name only when the steps just added end on the goal; otherwise the next
    // call seeks the same target again. With three names, index 2 wraps to 0.
    if (mover.CalcTargetPos() == goal)
        m_TargetIdx = (m_TargetIdx + 1) % static_cast<int>(m_TargetList.size());
    return true;
}
