#include "home/HomeTimeText.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "frame/TextManager.h"

std::string HomeTimeText::PresentTimeLimit(int hours) {
    hours = std::max(hours, 0);
    if (hours >= 24) return engine::Format(TextManager::GetText("HomeMenuPresentTimeLimitDays"), hours / 24);
    return engine::Format(TextManager::GetText("HomeMenuPresentTimeLimitHours"), hours);
}

std::string HomeTimeText::FullHours(const engine::DateTime& endTime, const engine::DateTime& nowTime) {
    const long long seconds =
        std::max<long long>(static_cast<long long>((endTime - nowTime).TotalSeconds()), 0);
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
