#pragma once

// The state of a timed event as the server sees it.
enum class eEventState : int {
    Invalid = -1,
    Prepared = 0,
    Open = 1,
    Closed = 2,
    Max = 3,
};
