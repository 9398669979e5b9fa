#pragma once

#include <string>

// Remaining times as the home windows show them; a day or more is never cut to its last 24 hours.
// (Limits given as end times read through HomeTimeLimitString.)
class HomeTimeText {
public:
    // A present box entry's limit, sent in whole hours left: days from 24 hours up, else hours.
    static std::string PresentTimeLimit(int hours);
};
