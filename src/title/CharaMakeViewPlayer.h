#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeWindowView.h"
#include "ui/UIBehaviour.h"

// Plays a view's open or close state and calls back once it has ended.
class CharaMakeViewPlayer {
public:
    static void Play(UIBehaviour& owner, engine::Animator* animator, const std::string& state,
                     std::function<void()> onAnimationEnd);
};
