#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One item button of the in-quest item menu: name and count, or the description instead.
class QuestUIMainMenu_ItemButton : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIMainMenu_ItemButton)
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> itemText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> rangeText;
    engine::Ref<engine::Text> levelText;

    // Binds the parts by the button's own children.
    void Bind();
    void ChangeDescription(bool flag);
};
