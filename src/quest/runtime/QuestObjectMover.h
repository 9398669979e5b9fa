#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "data/MonsterEnums.h"
#include "engine/core/Behaviour.h"
#include "quest/runtime/QuestMoveCostData.h"
#include "quest/runtime/QuestObjectBk.h"
#include "quest/runtime/QuestVector2Int.h"

// Where a quest object stands and the unit steps it walks this turn. It never looks at the terrain:
// routes are planned against the costs elsewhere.
class QuestObjectMover : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestObjectMover)
public:
    void Init(int pow, std::shared_ptr<QuestMoveCostData> move_cost_data, int x, int y);
    void SetPosition(int x, int y);
    void BackupReverse(const SQuestObjectMoverBk& bk);
    void AddRoute(QuestVector2Int dir) { m_MoveRoute.push_back(dir); }
    QuestVector2Int CalcTargetPos() const;
    // The player's step, with footstep sounds by the leader's category unless skipping.
    bool Move(eMonsterCategory num, bool is_move_skip);
    bool Move();
    bool IsMoveEnd() const { return m_MoveRoute.empty(); }
    void MoveEnd() { m_PrevPos = m_Pos; }
    void UpdateTransform(float t);
    static float CalcRotationY(QuestVector2Int dir);

    int MovePower() const { return m_MovePower; }
    int MoveCostID() const { return m_MoveCostData ? m_MoveCostData->moveCostID() : 0; }
    QuestVector2Int Position() const { return m_Pos; }
    QuestVector2Int PrevPosition() const { return m_PrevPos; }
    QuestVector2Int Direction() const { return m_Dir; }
    const std::shared_ptr<QuestMoveCostData>& GetMoveCostData() const { return m_MoveCostData; }
    const std::deque<QuestVector2Int>& Route() const { return m_MoveRoute; }

    // Where step sounds go; SoundManager unless replaced (tests listen here).
    using SEPlayer = std::function<void(const std::string& key)>;
    void SetSEPlayer(SEPlayer player) { m_PlaySE = std::move(player); }

private:
    void PlaySE(const std::string& key);

    int m_MovePower = 0;
    std::shared_ptr<QuestMoveCostData> m_MoveCostData;
    std::deque<QuestVector2Int> m_MoveRoute;
    QuestVector2Int m_Pos;
    QuestVector2Int m_PrevPos;
    QuestVector2Int m_Dir{0, -1};
    int m_Cnt = 1;
    int m_Cnt2 = 1;
    SEPlayer m_PlaySE;
};
