/*
 * Declares the mission requests for play without a server; the class itself keeps no state.
 */
#pragma once

#include "social/IMissionTransactable.h"

class LocalMissionTransaction : public IMissionTransactable {
public:
    void AchieveMission(int missionID, TransactionResponseDelegate responseDelegate) override;
    void TestMission(TransactionResponseDelegate responseDelegate) override;
};
