#pragma once

#include "data/MonsterEnums.h"
#include "engine/core/Behaviour.h"
#include "quest/runtime/TiledMapData.h"

class QuestObjectAI;
class QuestObjectEvent;
class QuestObjectMover;
struct QuestMainInfo;

// Everything on a quest map apart from the terrain: the party token, enemies, treasures, people,
// event spots and way points. Its scene object's name is its identity; its active flag is its
// presence on the map.
class QuestObjectEntity : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestObjectEntity)
public:
    // A new entity with its mover, AI holder and event cursor on one new object under `parent`.
    static QuestObjectEntity* Create(std::string name, engine::Transform* parent);

    void Entry(const TiledMapData::Layer* collide_layer, int collide_first_gid);
    void Prepare();
    bool Calc(const QuestMainInfo& info);
    bool Move(eMonsterCategory num, bool is_move_skip);
    bool Move();
    void UpdateTransform(float t);

    int Type() const { return m_Type; }
    void Type(int type) { m_Type = type; }
    int ElemIdx() const { return m_ElemIdx; }
    void ElemIdx(int idx) { m_ElemIdx = idx; }
    QuestObjectMover& Mover() const { return *m_Mover; }
    QuestObjectAI& AI() const { return *m_AI; }
    QuestObjectEvent& Event() const { return *m_Event; }

private:
    int m_Type = 0;
    QuestObjectMover* m_Mover = nullptr;
    QuestObjectAI* m_AI = nullptr;
    QuestObjectEvent* m_Event = nullptr;
    int m_ElemIdx = 0;
};
