/*
 * Ties the mover, AI and event cursor of one map object together and passes each call to the part
 * that does the work. Create puts all of them on one new scene object and wires the pointers; the
 * other methods dereference these unchecked, so entities should come from Create.
 */
#include "quest/runtime/QuestObjectEntity.h"

#include "engine/core/GameObject.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/runtime/QuestObjectEvent.h"
#include "quest/runtime/QuestObjectMover.h"

QuestObjectEntity* QuestObjectEntity::Create(std::string name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
    auto* mover = go->AddComponent<QuestObjectMover>();
    auto* ai = go->AddComponent<QuestObjectAI>();
    auto* event = go->AddComponent<QuestObjectEvent>();
    auto* entity = go->AddComponent<QuestObjectEntity>();
    entity->m_Mover = mover;
    entity->m_AI = ai;
    entity->m_Event = event;
    return entity;
}

void QuestObjectEntity::Entry(const TiledMapData::Layer* collide_layer, int collide_first_gid) {
    m_AI->Entry(collide_layer, collide_first_gid, *m_Mover);
}

void QuestObjectEntity::Prepare() {
    m_AI->Prepare(*m_Mover);
    // Puts the event cursor back to the first command of the object's own label, dropping any
    // pending returns.
    m_Event->Prepare();
}

bool QuestObjectEntity::Calc(const QuestMainInfo& info) {
    return m_AI->Calc(info, *m_Mover);
}

bool QuestObjectEntity::Move(eMonsterCategory num, bool is_move_skip) {
    return m_Mover->Move(num, is_move_skip);
}

bool QuestObjectEntity::Move() {
    return m_Mover->Move();
}

void QuestObjectEntity::UpdateTransform(float t) {
    m_Mover->UpdateTransform(t);
}
