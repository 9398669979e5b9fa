/*
 * Base of the ways an object can choose its route. Callers use the public methods, and Calc passes
 * straight to the protected _Calc hook that a subclass overrides; the hooks here do nothing, and
 * _Calc reports true.
 */
#pragma once

#include <memory>

#include "quest/runtime/QuestObjectAIWork.h"
#include "quest/runtime/TiledMapData.h"

namespace engine {
class GameObject;
}
class QuestObjectMover;
struct QuestMainInfo;

// Decides one object's route once per turn and queues it on the object's mover.
class QuestObjectAICalc {
public:
    virtual ~QuestObjectAICalc() = default;

    void Entry(const TiledMapData::Layer* layer, int first_gid, engine::GameObject* parent,
               QuestObjectMover& mover);
    void Prepare(QuestObjectMover& mover);
    bool Calc(const QuestMainInfo& info, QuestObjectMover& mover) { return _Calc(info, mover); }

    // Dereferences m_Work, which starts out null; ask HasWork first when it may not have been
    // created yet.
    QuestObjectAIWork& Work() { return *m_Work; }
    const QuestObjectAIWork& Work() const { return *m_Work; }
    bool HasWork() const { return m_Work != nullptr; }
    engine::GameObject* Parent() const { return m_Parent; }

protected:
    virtual void _Entry(QuestObjectMover&) {}
    virtual void _Prepare(QuestObjectMover&) {}
    virtual bool _Calc(const QuestMainInfo&, QuestObjectMover&) { return true; }

    std::unique_ptr<QuestObjectAIWork> m_Work;
    engine::GameObject* m_Parent = nullptr;
};
