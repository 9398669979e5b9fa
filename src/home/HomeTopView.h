/*
 * Holds references into an instantiated top bar together with the location states it can show.
 * Bind fills a whole record from the layout's root and returns it by value; a default-constructed
 * one refers to nothing.
 */
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/BadgeViewController.h"

// The parts of the top bar's layout.
struct HomeTopView {
    // The values run from 0 without gaps so that they can number gpsStatusIcon; Num is the count,
    // not a state.
    enum class eGpsStatus : int { Done = 0, Error = 1, Disable = 2, Waiting = 3, Num = 4 };

    engine::Ref<engine::Text> playerNameText, playerLevelText, bpText, bpTimeText, gmText, rmText, ringText;
    engine::Ref<engine::Image> expGaugeImage, bpGaugeImage;
    engine::Ref<engine::Button> menuButton, itemButton, purchaseButton, worldButton, raidBossButton,
        itemChangeButton, arenaButton;
    BadgeViewController menuButtonBadge, raidBossButtonBadge, itemChangeButtonBadge;
    engine::Ref<engine::GameObject> ticketRoot;
    engine::Ref<engine::Text> ticketNameText, ticketTimeLimitText;
    engine::Ref<engine::Image> ticketIconImage;
    // Its size must stay equal to eGpsStatus::Num.
    std::array<engine::Ref<engine::GameObject>, 4> gpsStatusIcon;

    static HomeTopView Bind(engine::GameObject* root);
};
