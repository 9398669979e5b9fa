#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "farm/PlayerFarmInfo.h"

struct PlayerInfo;

// The home's farm counter: once a second of unscaled time it recounts each farm's remaining
// growth and how many farms are ripe, for the farm button's badge and the farm selection. Its
// tables follow the farm list, however many farms the player owns.
class FarmHomeMain : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmHomeMain)
public:
    int GetCompNum() const { return complete; }
    // Whether the farm at this index of the farm list has plants, and its remaining seconds.
    bool ChkPlant(int idx) const;
    int GetNokori(int idx) const;
    // The farm's remaining growth in whole seconds, truncated; 0 once below a second.
    static int clacCompTime(const PlayerFarmInfo& farm);
    // Counts now from the player record.
    void Recount(const PlayerInfo& player);

protected:
    void Update() override;

private:
    int complete = 0;
    std::vector<bool> planttbl;
    std::vector<int> nokori;
    float timcnt = 0.0f;
};
