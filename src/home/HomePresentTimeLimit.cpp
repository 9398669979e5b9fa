/*
 * Turns hours left into text, negatives counting as 0 and part days dropped: 47 hours reads as 1
 * day.
 */
#include "home/HomePresentTimeLimit.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "frame/TextManager.h"

std::string HomePresentTimeLimit::Text(int hours) {
    hours = std::max(hours, 0);
    if (hours >= 24) return engine::Format(TextManager::GetText("HomeMenuPresentTimeLimitDays"), hours / 24);
    return engine::Format(TextManager::GetText("HomeMenuPresentTimeLimitHours"), hours);
}
