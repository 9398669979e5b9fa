#pragma once

#include "engine/ui/Text.h"

// One status row: the value, a delta line and the arrows of a value above or below the base.
struct MonsterStatusView {
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> deltaValueText;
    engine::Ref<engine::Image> upArrowImage;
    engine::Ref<engine::Image> downArrowImage;
    FIELDS(valueText, deltaValueText, upArrowImage, downArrowImage)
};
