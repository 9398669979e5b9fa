#pragma once

#include <vector>

#include "quest/runtime/QuestObjectAIAStar.h"
#include "quest/runtime/QuestObjectAICalc.h"

// Heads for the cell where the player stops this turn, when that lies within range.
class QuestObjectAICalc_ChaseTarget : public QuestObjectAICalc {
public:
    explicit QuestObjectAICalc_ChaseTarget(int range) : m_Range(range) {}
    int Range() const { return m_Range; }

protected:
    void _Entry(QuestObjectMover& mover) override;
    bool _Calc(const QuestMainInfo& info, QuestObjectMover& mover) override;

private:
    int m_Range = 0;
    std::vector<QuestVector2Int> m_Route;
    QuestObjectAIAStar m_AStar;
};
