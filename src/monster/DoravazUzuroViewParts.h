#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "home/HomeViewParts.h"

class MonsterThumbnailController;

// Small helpers the party screens share for their passive views.
namespace party_view {

using home_view::FindDeep;
using home_view::Part;

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}
inline void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
inline void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->interactable = interactable;
}
inline engine::Ref<engine::Transform> Node(engine::GameObject* root, std::string_view name) {
    engine::GameObject* go = FindDeep(root, name);
    return go ? engine::Ref<engine::Transform>(go->transform()) : engine::Ref<engine::Transform>();
}

// A thumbnail of the factory placed under `parent`, reset and cleared.
MonsterThumbnailController* MakeThumbnail(engine::Transform* parent);

// Plays a state of `animator` on `owner` and calls `done` at its end (at once without an animator).
void PlayAndCall(engine::Behaviour& owner, const engine::Ref<engine::Animator>& animator,
                 const std::string& state, std::function<void()> done);
// Plays the close state `state` and destroys the dialog's object at its end.
void CloseAndDestroy(engine::Behaviour& dialog, const engine::Ref<engine::Animator>& animator,
                     const std::string& state, std::function<void()> onAnimationEnd);

}  // namespace party_view
