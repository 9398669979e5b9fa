#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

// Scene data of the developer screens made in code: widgets placed in the 1080 x 1920 reference
// from the top left of their parent.
namespace debug_layout {

engine::GameObject* Place(engine::Transform* parent, const char* name, float x, float y, float w, float h);
engine::Text* Label(engine::Transform* parent, const char* name, float x, float y, float w, float h,
                    std::string text, int size = 36);
// A label filling the widget, inset a little.
engine::Text* Fill(engine::GameObject* go, std::string text, engine::Color colour);
engine::Button* MakeButton(engine::Transform* parent, const char* name, float x, float y, float w,
                           const char* caption);
engine::InputField* MakeInputField(engine::Transform* parent, const char* name, float x, float y, float w);
// `rows`: the options the open list has room for.
engine::Dropdown* MakeDropdown(engine::Transform* parent, const char* name, float x, float y, float w,
                               int rows = 5);
engine::Toggle* MakeToggle(engine::Transform* parent, const char* name, float x, float y, float w,
                           const char* caption);

}  // namespace debug_layout
