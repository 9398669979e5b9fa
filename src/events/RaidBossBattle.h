#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/scene/BattleMain.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "events/RaidBossTransactionRecords.h"
#include "frame/ActMode.h"

class RaidBossBattleNewsController;
class RaidBossBattleRescueCandidateDialogController;
class RaidBossBattleResultController;
class RaidBossBattleTimeOverController;

// One sortie against a raid boss. The battle runs as any battle; at every turn end the driver
// pauses it, reports the boss HP the turn took and applies what the other participants took in
// the meantime (the difference between the HP it expected and the HP the server answered),
// announced by a banner. At the end: the win result, the rescue offer after a lost sortie of the
// finder, or the time-over effect when the boss escaped.
class RaidBossBattle : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(RaidBossBattle)
public:
    enum class eMode : int { Battle = 0, Result = 1, TimeOver = 2, End = 3 };
    enum class eLateBattleActMode : int { Default = 0, WaitResponse = 1 };
    enum class eResultActMode : int { WaitReward = 0, WaitRescueConfirm = 1, WaitResponse = 2, End = 3 };
    enum class eTimeOverActMode : int { WaitEffectEnd = 0, End = 1 };
    static constexpr int kRaidBossUnit = 5;
    static constexpr float kResultMinFrames = 30.0f;

    // Templates; an empty or missing battle manager template builds the manager in code.
    std::string m_BattleMgrPref;
    std::string newsPref = "Templates/RaidBoss/RaidBossBattleNews";
    std::string rescueDialogPref = "Templates/RaidBoss/RaidBossBattleRescueCandidateDialog";
    std::string resultPref = "Templates/RaidBoss/RaidBossBattleResult";
    std::string timeOverPref = "Templates/RaidBoss/RaidBossBattleTimeOver";

    void StartBattle(int eventID, int raidBossMonsterID, int level, int maxHP, int damage, int questID,
                     bool isRescueEnabled);
    bool IsEnd() const { return m_Started && m_ActMode.GetMode() == eMode::End; }
    bool IsWin() const;

    float CalcEnemyDamageRate(int eventID, int raidBossMonsterID) const;
    static float GetPlayerMonsterEnemyDamageBonusRate(int eventID, int raidBossMonsterID,
                                                      const PlayerMonsterInfo* p_monster);
    BattleMonsterInfo* Battle_GetRaidBossMonsterInfo() const;
    int Battle_CalcRaidBossHPWithoutBuff() const;
    int Battle_CalcRaidBossDamageWithBuff(int serverRaidBossHP) const;

    // Read access for tests.
    eMode GetMode() const { return m_ActMode.GetMode(); }
    int GetSubMode() const { return m_SubMode; }
    eLateBattleActMode GetLateSubMode() const { return m_LateSubMode; }
    int GetRaidBossHP() const { return m_RaidBossHP; }
    const ReportRaidBossBattleProgressTransaction::Response& GetLastResult() const { return m_Result; }
    RaidBossBattleNewsController* GetNews() const { return news.Get(); }
    RaidBossBattleRescueCandidateDialogController* GetRescueDialog() const { return rescueDialog.Get(); }
    RaidBossBattleResultController* GetResultView() const { return resultController.Get(); }
    RaidBossBattleTimeOverController* GetTimeOver() const { return timeOverController.Get(); }
    bool IsRescueEnabled() const { return isRescueEnabled; }

    // The rescue dialog's answer; ignored unless the dialog waits for it.
    void Result_RequestRescue(bool isRequestRescue);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void SetMapData(int questID);
    void CreateMonsterData(int raidBossMonsterID, int level, int maxHP, int damage);
    void CreatePlayerParty(std::vector<std::unique_ptr<BattleMonsterInfo>>& players);
    void CreateEnemyParty(std::vector<std::unique_ptr<BattleMonsterInfo>>& enemies, int raidBossMonsterID,
                          int level, int maxHP, int damage);
    void ExecActMode(eMode mode, ActModeBase::eActID act);
    void ExecBattleActMode(ActModeBase::eActID act);
    void ExecResultActMode(ActModeBase::eActID act);
    void ExecTimeOverActMode(ActModeBase::eActID act);
    void LateExecBattleActMode();
    void Battle_OnTurnEnd();
    void Battle_OnResponse(const ReportRaidBossBattleProgressTransaction::Response& response);
    void Battle_SetFriendDamage(int damage);
    void Battle_ShowFriendDamageNews(int damage, std::function<void()> onHide);
    void Battle_Resume();
    void Result_OpenResultView();
    void Result_CloseRescueDialog(std::function<void()> onClose);
    void TimeOver_ShowEffect(std::function<void()> onEffectEnd);
    engine::Transform* TopCanvas();

    ActMode<eMode> m_ActMode;
    bool m_Started = false;
    int m_SubMode = 0;
    eLateBattleActMode m_LateSubMode = eLateBattleActMode::Default;
    float m_CntFlt00 = 0.0f;
    BattleMain* m_BattleMain = nullptr;
    BattleMain::eMode m_PrevBattleMainMode = BattleMain::eMode(0);
    int m_RaidBossHP = 0;
    ReportRaidBossBattleProgressTransaction::Response m_Result;
    bool isRescueEnabled = false;
    engine::Ref<engine::GameObject> m_BattleMgrObject;
    engine::Ref<RaidBossBattleNewsController> news;
    engine::Ref<RaidBossBattleRescueCandidateDialogController> rescueDialog;
    engine::Ref<RaidBossBattleResultController> resultController;
    engine::Ref<RaidBossBattleTimeOverController> timeOverController;
};
