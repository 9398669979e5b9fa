/*
 * Holds the reference to the text that shows an equipment name.
 */
#pragma once

#include "engine/ui/Text.h"

struct MonsterEquipmentView {
    engine::Ref<engine::Text> nameText;
    FIELDS(nameText)
};
