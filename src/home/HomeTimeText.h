#pragma once

#include <string>

#include "engine/text/DateTime.h"

// Remaining times as the home windows show them; a day or more is never cut to its last 24 hours.
class HomeTimeText {
public:
    // A present box entry's limit, sent in whole hours left: days from 24 hours up, else hours.
    static std::string PresentTimeLimit(int hours);
    // "hh:mm:ss" of endTime − nowTime with all its hours (30 hours read "30:00:00"); 0 when past.
    static std::string FullHours(const engine::DateTime& endTime, const engine::DateTime& nowTime);
};
