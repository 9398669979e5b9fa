#pragma once

#include <vector>

// The summon draws of the devserver, on the game's shared generator (hold
// game_rules::LockGenerator() around them).
namespace summon_draw {

// The index of one entry drawn with chance weight / total; -1 when no weight is above 0.
// Entries of weight 0 or less are never drawn.
int DrawWeighted(const std::vector<int>& weights);

}  // namespace summon_draw
