/*
 * Groups the control references that Bind fills from a layout root; each can be empty, so test
 * before use.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

// The parts of the banner strip's layout.
struct HomeBannerView {
    engine::Ref<engine::Button> Btn_Img;
    engine::Ref<engine::Button> Btn_R;
    engine::Ref<engine::Button> Btn_L;
    engine::Ref<engine::Image> BannerImg;

    static HomeBannerView Bind(engine::GameObject* root);
};
