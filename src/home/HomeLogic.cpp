/*
 * Counts BP recovery from the seconds left and looks up a function's unlock conditions through
 * HomeDataManager.
 */
#include "home/HomeLogic.h"

#include <cmath>

#include "data/PlayerInfo.h"
#include "home/HomeDataManager.h"

float HomeLogic::CountDownBP(PlayerInfo& player, float recoverySec, float deltaTime) {
    if (player.bp >= player.maxBP) return recoverySec;
    if (recoverySec <= 0.0f) recoverySec = static_cast<float>(player.maxBP - player.bp) * kBpRecoverySec;
    // Rounding up gives the points still to come. With 180.5 seconds left and a step of 1, before
    // is 2 and after is 1, so one point is added; a long step can add several.
    const int before = static_cast<int>(std::ceil(recoverySec / kBpRecoverySec));
    recoverySec -= deltaTime;
    if (recoverySec < 0.0f) recoverySec = 0.0f;
    const int after = static_cast<int>(std::ceil(recoverySec / kBpRecoverySec));
    if (after < before) {
        const int bp = player.bp + before - after;
        player.bp = bp < player.maxBP ? bp : player.maxBP;
    }
    return recoverySec;
}

std::vector<MasterRef<FunctionUnlockConditionMasterInfo>>
HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(eFunction function) {
    return HomeDataManager::Instance()->GetFunctionUnlockConditionMasterInfoList(function);
}
