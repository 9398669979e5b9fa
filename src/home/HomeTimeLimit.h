#pragma once

#include <string>

#include "engine/text/DateTime.h"

// The remaining time of a time limit as "hh:mm:ss", the hours counted in full (a day and a half
// reads 36:00:00, not 12:00:00); a past limit reads 00:00:00.
std::string HomeTimeLimitString(const engine::DateTime& endTime, const engine::DateTime& nowTime);
