/*
 * Walks an object cell by cell along a queue of unit steps. Each Move takes the front step, shifts
 * the old cell into m_PrevPos and advances m_Pos; UpdateTransform then slides the transform
 * between the two as t goes from 0 to 1. Once the queue is empty, Move returns false and makes
 * both cells equal, so the object rests.
 */
#include "quest/runtime/QuestObjectMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/SoundManager.h"

void QuestObjectMover::Init(int pow, std::shared_ptr<QuestMoveCostData> move_cost_data, int x, int y) {
    m_MovePower = pow;
    m_MoveCostData = std::move(move_cost_data);
    m_MoveRoute.clear();
    m_Pos = m_PrevPos = {x, y};
    m_Dir = {0, -1};
    m_Cnt = m_Cnt2 = 1;
    transform()->SetLocalPosition(m_Pos.ToVector3());
}

// Changes the cells but not the transform. As both cells are equal, the next UpdateTransform puts
// the object there for whatever t.
void QuestObjectMover::SetPosition(int x, int y) {
    m_Pos = m_PrevPos = {x, y};
    m_Dir = {0, -1};
    m_MoveRoute.clear();
}

void QuestObjectMover::BackupReverse(const SQuestObjectMoverBk& bk) {
    m_MovePower = bk.movePower;
    m_Pos = m_PrevPos = {bk.x, bk.y};
    m_Dir = {bk.dirX, bk.dirY};
    transform()->SetLocalPosition(m_Pos.ToVector3());
}

QuestVector2Int QuestObjectMover::CalcTargetPos() const {
    QuestVector2Int p = m_Pos;
    for (const auto& d : m_MoveRoute) p = p + d;
    return p;
}

bool QuestObjectMover::Move() {
    if (IsMoveEnd()) {
        m_PrevPos = m_Pos;
        return false;
    }
    const QuestVector2Int d = m_MoveRoute.front();
    m_MoveRoute.pop_front();
    m_PrevPos = m_Pos;
    m_Pos = m_Pos + d;
    m_Dir = d;
    return true;
}

bool QuestObjectMover::Move(eMonsterCategory num, bool is_move_skip) {
    if (IsMoveEnd()) {
        m_PrevPos = m_Pos;
        return false;
    }
    const QuestVector2Int d = m_MoveRoute.front();
    m_MoveRoute.pop_front();
    if (!is_move_skip) {
        // Both counters start at 1, so a route's first step is odd. A Bird sounds on odd steps
        // only: on a four-step route, step 1 plays FLY_1 and step 3 plays FLY_2.
        const bool odd = (m_Cnt % 2) != 0;
        auto wingBeat = [&] {
            if (!odd) return;
            PlaySE(m_Cnt2 % 2 != 0 ? "QUEST_MOVE_FLY_1" : "QUEST_MOVE_FLY_2");
            ++m_Cnt2;
        };
        switch (num) {
            case eMonsterCategory::Bird:
                wingBeat();
                break;
            case eMonsterCategory::Dragon:
                PlaySE("QUEST_MOVE_FLY_1");
                wingBeat();
                break;
            case eMonsterCategory::Serpent:
                if (odd) PlaySE("QUEST_MOVE_SNAKE_1");
                break;
            default:
                PlaySE(odd ? "QUEST_MOVE_WALK_1" : "QUEST_MOVE_WALK_2");
                break;
        }
        ++m_Cnt;
        // Restarts the rhythm for the next route; m_Cnt2 is kept, so the wing sounds go on
        // alternating across routes.
        if (m_MoveRoute.empty()) m_Cnt = 1;
    }
    m_PrevPos = m_Pos;
    m_Pos = m_Pos + d;
    m_Dir = d;
    return true;
}

void QuestObjectMover::UpdateTransform(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector3 a = m_PrevPos.ToVector3();
    const engine::Vector3 b = m_Pos.ToVector3();
    transform()->SetLocalPosition({a.x + (b.x - a.x) * t, 0.0f, a.z + (b.z - a.z) * t});
}

float QuestObjectMover::CalcRotationY(QuestVector2Int dir) {
    // The arguments are x first, so the angle is measured from +y: (0, 1) gives 0 degrees, (1, 0)
    // gives 90.
    return std::atan2(static_cast<float>(dir.x), static_cast<float>(dir.y)) * 57.29578f;
}

void QuestObjectMover::PlaySE(const std::string& key) {
    if (m_PlaySE)
        m_PlaySE(key);
    else
        SoundManager::PlaySE(key, false);
}
