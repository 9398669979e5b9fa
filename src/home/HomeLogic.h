#pragma once

#include <vector>

#include "data/MasterList.h"
#include "home/FunctionUnlockConditionMasterInfo.h"

class PlayerInfo;

// Rules of the home hub that need no state.
class HomeLogic {
public:
    // Seconds for one point of BP to come back.
    static constexpr float kBpRecoverySec = 180.0f;

    // `deltaTime` seconds of the BP count-down on `player`: points are added as the seconds fall
    // past multiples of kBpRecoverySec, never beyond maxBP. No seconds left while points are
    // missing starts the count from the gap. Returns the seconds left.
    static float CountDownBP(PlayerInfo& player, float recoverySec, float deltaTime);

    static std::vector<MasterRef<FunctionUnlockConditionMasterInfo>>
    GetFunctionUnlockConditionMasterInfoListOf(eFunction function);
};
