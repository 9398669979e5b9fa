/*
 * A component that holds references to the three parts of a tab button, for other code to read or
 * replace. Awake fills them, so the getters have nothing bound to return until it has run.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "social/ListWindowParts.h"

// Binds a tab button's toggle, icon and caption when attached.
class ListWindowTabButtonViewController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ListWindowTabButtonViewController)
public:
    LIST_WINDOW_PART(engine::Toggle, toggle, Toggle)
    LIST_WINDOW_PART(engine::Image, iconImage, IconImage)
    LIST_WINDOW_PART(engine::Text, captionText, CaptionText)

protected:
    void Awake() override;

private:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::Image> m_IconImage;
    engine::Ref<engine::Text> m_CaptionText;
};
