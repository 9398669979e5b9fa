#pragma once

// The player's state in one event.
enum class eEventPlayerState : int {
    Playing = 0,
    Finished = 1,
    Max = 2,
};
