/*
 * Declares the controller that owns the character-making screen's view and gives other code access
 * to the view's root objects. The view is made in Awake, so the roots are available from then on.
 */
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
#include "title/CharaMakeViewPlayer.h"
#include "title/CharaMakeWindowView.h"
#include "ui/UIBehaviour.h"

class CharaMakeController : public UIBehaviour {
    ENGINE_COMPONENT(CharaMakeController)
public:
    CharaMakeController() = default;
    /* Copies the template path but not the view, so a copy makes its own in Awake and doesn't
       drive the source's. */
    CharaMakeController(const CharaMakeController& other) : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/CharaMake/CharaMakeView";
    engine::Ref<CharaMakeView> view;

    FIELDS(prefView)

    engine::GameObject* typeRoot() const { return view ? view.Get()->typeRoot.Get() : nullptr; }
    /* Like the other root getters, returns null while there is no view, so callers have to check
       before placing anything under it. */
    engine::GameObject* windowRoot() const { return view ? view.Get()->windowRoot.Get() : nullptr; }
    engine::GameObject* messageRoot() const { return view ? view.Get()->messageRoot.Get() : nullptr; }
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void SetTitle(const std::string& text);

protected:
    void Awake() override;
};
