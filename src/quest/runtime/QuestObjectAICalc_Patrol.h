#pragma once

#include <string>
#include <vector>

#include "quest/runtime/QuestObjectAIAStar.h"
#include "quest/runtime/QuestObjectAICalc.h"

// Walks to the named objects in turn. A name that no object of the turn list carries stops it
// there; so does an empty list.
class QuestObjectAICalc_Patrol : public QuestObjectAICalc {
public:
    explicit QuestObjectAICalc_Patrol(std::vector<std::string> targets) : m_TargetList(std::move(targets)) {}
    const std::vector<std::string>& TargetList() const { return m_TargetList; }
    int TargetIdx() const { return m_TargetIdx; }

protected:
    void _Entry(QuestObjectMover& mover) override;
    bool _Calc(const QuestMainInfo& info, QuestObjectMover& mover) override;

private:
    std::vector<std::string> m_TargetList;
    int m_TargetIdx = 0;
    QuestObjectAIAStar m_AStar;
    std::vector<QuestVector2Int> m_Route;
};
