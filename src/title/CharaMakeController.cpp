/*
 * Creates the character-making view from a template and plays its opening and closing animations.
 * Awake fills view, and the other methods read it on each call. They also cope with a missing
 * view, so a failed template load leaves the controller without a display but still callable.
 */
#include "title/CharaMakeController.h"

#include "title/CharaMakeTypeController.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeViewPlayer.h"
#include "title/CharaMakeWindowController.h"
#include "title/CharaMakeWindowView.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/UIUtil.h"

namespace {

// Instantiates a template under parent and returns the requested component, or null if the
// template can't be created.
template <class View>
engine::Ref<View> MakeView(const std::string& path, engine::Transform* parent) {
    engine::GameObject* go = engine::Template::Instantiate(path, parent);
    if (!go) return nullptr;
    go->transform()->SetParent(parent, false);
    return go->GetComponent<View>();
}

void SetLabel(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

}  // namespace

void CharaMakeController::Awake() {
    view = MakeView<CharaMakeView>(prefView, transform());
}

void CharaMakeController::Open(std::function<void()> onAnimationEnd) {
    CharaMakeView* v = view.Get();
    // Without a view this passes a null animator and an empty state name, so the end callback is
    // still handed to the player and not lost here.
    CharaMakeViewPlayer::Play(*this, v ? v->animator.Get() : nullptr, v ? v->openAnimatorStateName : "",
                              std::move(onAnimationEnd));
}

void CharaMakeController::Close(std::function<void()> onAnimationEnd) {
    CharaMakeView* v = view.Get();
    // Takes the same route as Open and differs only in the state name.
    CharaMakeViewPlayer::Play(*this, v ? v->animator.Get() : nullptr, v ? v->closeAnimatorStateName : "",
                              std::move(onAnimationEnd));
}

void CharaMakeController::SetTitle(const std::string& text) {
    // Before the view exists the title is dropped, not stored for later.
    if (CharaMakeView* v = view.Get()) SetLabel(v->titleText, text);
}
