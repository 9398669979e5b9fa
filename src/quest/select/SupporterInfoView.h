#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"

// The parts of a supporter plate.
struct SupporterInfoView {
    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::GameObject> friendUIRoot, distLevelNearRoot, distLevelVeryNearRoot, friendBug;
    engine::Ref<engine::Transform> monsterThumbnailRoot;
    engine::Ref<engine::Button> selectButton, infoButton;
    engine::Ref<engine::Text> playerRankText, playerNameText, messageText, lastLoginDateText;

    static SupporterInfoView Bind(engine::GameObject* root);
    // Rank, name, comment, last login, friend and distance marks and a new thumbnail.
    void Fill(const PlayerQuestSupporterInfo& info, engine::DateTime now) const;
};
