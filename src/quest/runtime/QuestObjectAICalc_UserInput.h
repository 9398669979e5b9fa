#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "quest/runtime/QuestObjectAIAStar.h"
#include "quest/runtime/QuestObjectAICalc.h"

namespace engine {
class Camera;
}
class QuestCamera;
class QuestObjectMoveRangeDrawer;

// The player's route, drawn with a finger (or the mouse) within the cells reachable this turn:
// pressing within reach starts it, dragging extends it cell by cell, lifting confirms it.
class QuestObjectAICalc_UserInput : public QuestObjectAICalc {
public:
    static constexpr float CAMERA_LIMIT = 3.0f;
    static constexpr const char* kDrawerPath = "Templates/Quest/Object/QuestObjectMoveRangeDrawer";

    bool InputMoveRoute(QuestCamera* quest_cam, QuestObjectMover& mover);
    // The ground point under the first touch, and whether there is one.
    static bool CalcTouchPosition(const engine::Camera& cam, engine::Vector3& out);

    const std::vector<QuestVector2Int>& Route() const { return m_Route; }
    bool IsInputRoute() const { return m_IsInputRoute; }
    engine::Rect CamRange() const { return m_CamRange; }
    QuestObjectMoveRangeDrawer* Drawer() const { return m_MoveRangeDrawer; }

    // Where sounds go; SoundManager unless replaced.
    using SEPlayer = std::function<void(const std::string& key)>;
    void SetSEPlayer(SEPlayer player) { m_PlaySE = std::move(player); }

protected:
    void _Entry(QuestObjectMover& mover) override;
    void _Prepare(QuestObjectMover& mover) override;
    bool _Calc(const QuestMainInfo& info, QuestObjectMover& mover) override;

private:
    void PlaySE(const char* key);

    std::vector<QuestVector2Int> m_Route;
    QuestVector2Int m_PrevDiff;
    engine::Rect m_CamRange;
    int m_MovePower = 0;
    float m_WaitSec = 0.0f;
    bool m_IsInputRoute = false;
    QuestObjectAIAStar m_AStar;
    QuestObjectMoveRangeDrawer* m_MoveRangeDrawer = nullptr;
    bool m_MoveSEFlag = false;
    float m_Count = 0.0f;
    SEPlayer m_PlaySE;
};
