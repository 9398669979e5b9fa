#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// The parts of a result row view, found by name in the view's template; its open and close states.
class ResultRowView : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ResultRowView)
public:
    std::string openAnimatorStateName = "row_in";
    std::string closeAnimatorStateName = "row_out";

    engine::Animator* animator() const;
    engine::GameObject* Find(std::string_view name) const;
    engine::Text* TextOf(std::string_view name) const;
    engine::Image* ImageOf(std::string_view name) const;
};

// Small setters the rows share; a missing part is left alone.
namespace result_row {
void SetShown(engine::GameObject* obj, bool shown);
void SetText(engine::Text* t, const std::string& text);
std::string TextOrEmpty(engine::Text* t);
void SetFill(engine::Image* img, float fill);
}  // namespace result_row
