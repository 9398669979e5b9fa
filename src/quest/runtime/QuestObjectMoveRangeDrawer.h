#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector3.h"
#include "quest/runtime/QuestVector2Int.h"

namespace engine {
class GameObject;
}
class QuestObjectAIWork;

// Shows the cells the player reaches this turn as tiles that fly out from the party, and the
// drawn route as arrows. Tiles and arrows are pooled and reused.
class QuestObjectMoveRangeDrawer : public engine::Behaviour {
    ENGINE_COMPONENT(QuestObjectMoveRangeDrawer)
public:
    static constexpr float kGroundHeight = 30.0f;
    static constexpr float kStartHeight = 32.0f;

    QuestObjectMoveRangeDrawer() = default;
    QuestObjectMoveRangeDrawer(const QuestObjectMoveRangeDrawer& other)
        : engine::Behaviour(other), prefRange(other.prefRange), prefRoute(other.prefRoute) {}

    std::string prefRange;  // template of one range tile
    std::string prefRoute;  // template of one route arrow
    FIELDS(prefRange, prefRoute)

    void Init(int move_pow);
    void DrawMoveRange(const QuestObjectAIWork& work);
    void DrawMoveRoute(QuestVector2Int center, const std::vector<QuestVector2Int>& route);

    std::size_t RangeCapacity() const { return m_Range.capacity(); }
    std::size_t RouteCapacity() const { return m_Route.capacity(); }
    const std::vector<engine::Ref<engine::GameObject>>& RangeTiles() const { return m_Range; }
    const std::vector<engine::Ref<engine::GameObject>>& RouteArrows() const { return m_Route; }
    const std::vector<engine::Vector3>& Targets() const { return m_Target; }
    float LerpCnt() const { return m_LerpCnt; }

protected:
    void Update() override;

private:
    engine::GameObject* MakePiece(const std::string& path, const char* name);

    std::vector<engine::Ref<engine::GameObject>> m_Range;
    std::vector<engine::Ref<engine::GameObject>> m_Route;
    engine::Vector3 m_Center;
    std::vector<engine::Vector3> m_Target;
    float m_LerpCnt = 1.0f;
};
