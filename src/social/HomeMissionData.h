#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/MasterList.h"
#include "social/MissionMasterInfo.h"

class PlayerInfo;

// The next threshold of one open target, with the target's progress when the view was built.
class PlayerChallengingMissionData {
public:
    PlayerChallengingMissionData(MasterRef<MissionTargetMasterInfo> targetMast,
                                 MasterRef<MissionMasterInfo> missionMast, int progress)
        : m_TargetMast(std::move(targetMast)), m_MissionMast(std::move(missionMast)), m_Progress(progress) {}

    const MasterRef<MissionTargetMasterInfo>& targetMast() const { return m_TargetMast; }
    const MasterRef<MissionMasterInfo>& missionMast() const { return m_MissionMast; }
    int progress() const { return m_Progress; }
    bool IsComplete() const { return m_MissionMast && m_Progress >= m_MissionMast->targetParam; }

private:
    MasterRef<MissionTargetMasterInfo> m_TargetMast;
    MasterRef<MissionMasterInfo> m_MissionMast;
    int m_Progress = 0;
};

class PlayerAchievedMissionData {
public:
    PlayerAchievedMissionData(MasterRef<MissionTargetMasterInfo> targetMast,
                              MasterRef<MissionMasterInfo> missionMast)
        : m_TargetMast(std::move(targetMast)), m_MissionMast(std::move(missionMast)) {}

    const MasterRef<MissionTargetMasterInfo>& targetMast() const { return m_TargetMast; }
    const MasterRef<MissionMasterInfo>& missionMast() const { return m_MissionMast; }

private:
    MasterRef<MissionTargetMasterInfo> m_TargetMast;
    MasterRef<MissionMasterInfo> m_MissionMast;
};

// The home's view of the missions: one challenging entry per open target, the achieved missions,
// and how many rewards can be collected now. Rebuilt in place, so every holder sees the new lists.
class HomeMissionData {
public:
    using ChallengingList = std::vector<PlayerChallengingMissionData>;
    using AchievedList = std::vector<PlayerAchievedMissionData>;

    void Init(PlayerInfo& playerInfo);

    // None until the first Init.
    const std::shared_ptr<ChallengingList>& challengingMissionDataList() const { return m_Challenging; }
    const std::shared_ptr<AchievedList>& achievedMissionDataList() const { return m_Achieved; }
    void SetChallengingMissionDataList(std::shared_ptr<ChallengingList> list) {
        m_Challenging = std::move(list);
    }
    void SetAchievedMissionDataList(std::shared_ptr<AchievedList> list) { m_Achieved = std::move(list); }

    int achievableMissionCount() const;

    // The home's own view, rebuilt in place at start and after every collected reward.
    static HomeMissionData& Home();

    // 1000 when complete, +100 when daily, +10 when limited in time.
    static int CalcChallengingMissionDataPriority(const PlayerChallengingMissionData& challengingMissionData);

private:
    std::shared_ptr<ChallengingList> m_Challenging;
    std::shared_ptr<AchievedList> m_Achieved;
};
