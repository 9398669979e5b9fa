/*
 * Words a remaining time in whole days or hours, rounding down: 47 hours reads as 1 day.
 */
#include "home/HomeTimeText.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "frame/TextManager.h"

std::string HomeTimeText::PresentTimeLimit(int hours) {
    // A negative value counts as 0 hours.
    hours = std::max(hours, 0);
    if (hours >= 24) return engine::Format(TextManager::GetText("HomeMenuPresentTimeLimitDays"), hours / 24);
    return engine::Format(TextManager::GetText("HomeMenuPresentTimeLimitHours"), hours);
}
