/*
 * Rounds a float away from zero: -2.1f becomes -3.
 */
#include "data/CommonLogic.h"

#include <cmath>

int CommonLogic::CeilAbsToInt(float v) {
    int magnitude = static_cast<int>(std::ceil(std::fabs(v)));
    return v < 0.0f ? -magnitude : magnitude;
}
