/*
 * Groups the text references for seven status values as a plain struct, holding the widgets and
 * not the values themselves.
 */
#pragma once

#include "engine/ui/Text.h"

struct MonsterOtherStatusView {
    engine::Ref<engine::Text> otherHPText;
    engine::Ref<engine::Text> otherAPText;
    engine::Ref<engine::Text> otherAtkText;
    engine::Ref<engine::Text> otherDefText;
    engine::Ref<engine::Text> otherWisText;
    engine::Ref<engine::Text> otherGutText;
    engine::Ref<engine::Text> otherSpdText;
    FIELDS(otherHPText, otherAPText, otherAtkText, otherDefText, otherWisText, otherGutText, otherSpdText)
};
