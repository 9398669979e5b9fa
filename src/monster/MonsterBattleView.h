/*
 * Groups references to a root object, three texts and two target images, and names each of them
 * again in FIELDS.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

struct MonsterBattleView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> buffNameText;
    engine::Ref<engine::Text> buffTurnText;
    engine::Ref<engine::Image> playerTargetImage;
    engine::Ref<engine::Image> enemyTargetImage;
    FIELDS(root, levelText, buffNameText, buffTurnText, playerTargetImage, enemyTargetImage)
};
