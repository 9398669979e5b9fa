/*
 * Declares the monster row of the result lists, which shows either quest or battle information
 * about one monster. The base class's Create gives it its view; InitBattleMonsterInfo then sets
 * the starting state, and the level, experience and status setters update it.
 */
#pragma once

#include <string>

#include "battle/scene/ResultRowController.h"

struct BattleMonsterResultInfo;

// The values index the table of root names in SetInfoType, so both must change together.
enum class eResultMonsterListInfoType : int {
    QuestFeedInfo = 0,
    QuestRewardSelect = 1,
    QuestRewardResult = 2,
    BattleInfo = 3
};
enum class eResultBattleInfoType : int { Exp = 0, Status = 1 };
class ResultMonsterListController : public ResultRowController {
    ENGINE_COMPONENT_NOCOPY(ResultMonsterListController)
public:
    // Upper bound, not included, for the index of the status setters.
    static constexpr int statusInfoViewNum = 2;

    void SetInfoType(eResultMonsterListInfoType type);
    void SetBattleInfoType(eResultBattleInfoType type);
    void InitBattleMonsterInfo(const BattleMonsterResultInfo& info);
    void SetBattleMonsterLevelInfo(int beforeLevel, int nowLevel);
    // nowExp is a float so that a running count can move the bar smoothly; the other values are
    // whole points.
    void SetBattleMonsterExpInfo(float nowExp, int beforeExp, int afterExp, int nowLevelExp,
                                 int nextLevelExp);
    void SetBattleMonsterStatusInfoVisible(int index, bool visible);
    void SetBattleMonsterStatusInfo(int index, const std::string& name, int before, int after);
    engine::Transform* monsterIconRoot() const;

    // Read access for tests.
    float GetExpFill() const { return m_ExpFill; }
    float GetAfterExpFill() const { return m_AfterExpFill; }
    std::string GetAddExpText() const;
    std::string GetAfterLevelText() const;
    bool IsLevelUpShown() const;
    bool IsStatusRowShown(int index) const;
    std::string GetStatusName(int index) const;
    std::string GetStatusBefore(int index) const;
    std::string GetStatusAfter(int index) const;

private:
    // Both stay 0 until SetBattleMonsterExpInfo is first called.
    float m_ExpFill = 0;
    float m_AfterExpFill = 0;
};
