#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "quest/runtime/QuestObjectAICalc.h"

// Holds the route calculator of a quest object, or none for objects that never move by themselves.
class QuestObjectAI : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestObjectAI)
public:
    void Init(std::unique_ptr<QuestObjectAICalc> calc) { m_AICalc = std::move(calc); }
    void Entry(const TiledMapData::Layer* layer, int first_gid, QuestObjectMover& mover);
    void Prepare(QuestObjectMover& mover) {
        if (m_AICalc) m_AICalc->Prepare(mover);
    }
    bool Calc(const QuestMainInfo& info, QuestObjectMover& mover) {
        return m_AICalc ? m_AICalc->Calc(info, mover) : true;
    }
    QuestObjectAICalc* GetCalc() const { return m_AICalc.get(); }

private:
    std::unique_ptr<QuestObjectAICalc> m_AICalc;
};
