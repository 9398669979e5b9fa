#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BattleRules.h"

// A whole battle without a scene: the director's turn loop (turn start with the enemy AI and the
// automatic player commands, the turn computation, turn end) over the battle rules alone, until
// one side is gone or the turn limit is reached. What the screen would show is left out; the shown
// table takes each computed turn at its end, as after a playback.
class HeadlessBattle {
public:
    struct Options {
        // A battle still going after this many turns ends as a loss.
        int maxTurns = 200;
        // Player units whose gauge is full act skill-boosted.
        bool autoSkillBoost = true;
        // Keep every turn's records (TurnLog).
        bool keepTurnLog = true;
        // The hand-over record the battle reads and counts into; none: the process's shared one.
        BattleMgrInfo* info = nullptr;
        // Compute each turn on the shown units themselves rather than on copies of them: the same
        // records, faster, but a shown unit then stays the same record from turn to turn. For
        // callers that keep no unit across a turn end (the battle runner).
        bool computeOnShownUnits = false;
    };

    HeadlessBattle();
    explicit HeadlessBattle(Options options);

    BattleRules& Main() { return *m_Main; }
    const std::vector<std::vector<BattleActionInfo>>& TurnLog() const { return m_TurnLog; }

    // Called at each turn start after the automatic commands, so that a caller may change the
    // player side's commands (slots 0 to 4).
    std::function<void(BattleRules&)> onCommandSelect;

    // Places the units (made and started by the caller) and runs the battle to its end. True when
    // the player side won.
    bool Run(std::vector<std::unique_ptr<BattleMonsterInfo>> players,
             std::vector<std::unique_ptr<BattleMonsterInfo>> enemies);

    void Start();
    // One turn; false once the battle is over.
    bool Turn();
    // The end: settlement of a win, mission counters, the outcome flags.
    bool Finish();
    int TurnNum() const { return m_Main->m_TurnNum; }
    // The outcome, once finished: a win, and whether the last turn was ended in skill boost.
    bool IsWin() const { return m_Win; }
    bool IsFinishWithSkillBoost() const { return m_SkillBoostFinish; }

    // Units of a listed party: player monsters at their levels and feeds, or enemies by enemy id;
    // each started. Members without a master are left out.
    static std::vector<std::unique_ptr<BattleMonsterInfo>> MakePlayerParty(const BattlePartyInfo& party);
    static std::vector<std::unique_ptr<BattleMonsterInfo>> MakeEnemyParty(const BattlePartyInfo& party);
    // Reads the Monster, Item and Battle sets from a folder of master-set replies
    // (devdata/master); false, with a message, when one is missing or does not apply.
    static bool LoadMasterData(const std::string& folder, std::string& error);

    // One line per record with every value, the form the battle runner prints.
    static std::string FormatRecord(const BattleActionInfo& a);

private:
    Options m_Options;
    std::unique_ptr<BattleRules> m_Main;
    bool m_Win = false;
    bool m_SkillBoostFinish = false;
    std::vector<std::vector<BattleActionInfo>> m_TurnLog;
};
