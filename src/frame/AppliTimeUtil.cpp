/*
 * Snapping both operands to 04:00 before subtracting leaves whole days.
 */
#include "frame/AppliTimeUtil.h"

using engine::DateTime;

DateTime AppliTimeUtil::ConvStartTimeOfDay(DateTime tt) {
    // 03:59 on 1 May moves to 30 April; 04:00 stays.
    if (tt.Hour() <= 3) tt = tt.AddDays(-1);
    return DateTime(tt.Year(), tt.Month(), tt.Day(), 4, 0, 0);
}

double AppliTimeUtil::SubDay(DateTime dst, DateTime src) {
    return (ConvStartTimeOfDay(dst) - ConvStartTimeOfDay(src)).TotalDays();
}
