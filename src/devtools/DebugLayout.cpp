/*
 * Builds UI widgets as game objects in code. Place creates an object and pins it to the top left
 * of its parent, with y counted downwards; the Make functions add a background image and a control
 * to it, then take their text from Fill, which puts an inset Label inside. No state is kept
 * between calls: the caller gets the component and sets up the rest.
 */
#include "devtools/DebugLayout.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace debug_layout {

// Layout of the scene in the 1080 x 1920 reference, from the top left.
engine::GameObject* Place(engine::Transform* parent, const char* name, float x, float y, float w, float h) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Anchors and pivot share the top left corner, so sizeDelta is the plain size and the offset
    // runs from that corner. The y axis points up, hence the sign: y = 110 becomes -110, which is
    // 110 below the parent's top.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x, -y};
    rt->sizeDelta = {w, h};
    return go;
}

engine::Text* Label(engine::Transform* parent, const char* name, float x, float y, float w, float h,
                    std::string text, int size) {
    auto* label = Place(parent, name, x, y, w, h)->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    // The text takes no presses, so they reach the widget it lies on.
    label->raycastTarget = false;
    return label;
}

// Reads the size from sizeDelta, which is the real size only while both anchors coincide, as Place
// leaves them. A widget 300 wide gets a label 276 wide, 12 in from either side.
engine::Text* Fill(engine::GameObject* go, std::string text, engine::Color colour) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    auto* child =
        Label(go->transform(), "Text", 12, 0, rt->sizeDelta.x - 24, rt->sizeDelta.y, std::move(text));
    child->alignment = engine::eTextAnchor::MiddleLeft;
    child->color = colour;
    return child;
}

engine::Button* MakeButton(engine::Transform* parent, const char* name, float x, float y, float w,
                           const char* caption) {
    engine::GameObject* go = Place(parent, name, x, y, w, 110);
    go->AddComponent<engine::Image>()->color = engine::Color(0.35f, 0.45f, 0.6f, 1.0f);
    auto* button = go->AddComponent<engine::Button>();
    // Fill aligns to the left; a button's caption is centred afterwards.
    Fill(go, caption, engine::Color::white)->alignment = engine::eTextAnchor::MiddleCenter;
    return button;
}

engine::InputField* MakeInputField(engine::Transform* parent, const char* name, float x, float y, float w) {
    engine::GameObject* go = Place(parent, name, x, y, w, 110);
    go->AddComponent<engine::Image>();
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = Fill(go, "", engine::Color::black);
    return field;
}

engine::Dropdown* MakeDropdown(engine::Transform* parent, const char* name, float x, float y, float w,
                               int rows) {
    engine::GameObject* go = Place(parent, name, x, y, w, 110);
    go->AddComponent<engine::Image>();
    auto* dropdown = go->AddComponent<engine::Dropdown>();
    dropdown->captionText = Fill(go, "", engine::Color::black);
    // The list hangs right below the 110 high widget, and each option takes 110: five rows make it
    // 550 high.
    engine::GameObject* list = Place(go->transform(), "Template", 0, 110, w, static_cast<float>(rows) * 110);
    dropdown->templateRect = list->GetComponent<engine::RectTransform>();
    list->AddComponent<engine::Image>();
    // The rows made from the item stack from the top.
    list->AddComponent<engine::VerticalLayoutGroup>();
    // The model for one option: its size matches the row height used for the list above, so change
    // the two together.
    engine::GameObject* item = Place(list->transform(), "Item", 0, 0, w, 110);
    item->AddComponent<engine::Image>()->color = engine::Color(0.9f, 0.9f, 0.9f, 1.0f);
    item->AddComponent<engine::Toggle>();
    dropdown->itemText = Fill(item, "", engine::Color::black);
    // Switched off last, once its parts are in place, so that the template itself isn't shown.
    list->SetActive(false);
    return dropdown;
}

engine::Toggle* MakeToggle(engine::Transform* parent, const char* name, float x, float y, float w,
                           const char* caption) {
    engine::GameObject* go = Place(parent, name, x, y, w, 110);
    go->AddComponent<engine::Image>()->color = engine::Color(0.85f, 0.85f, 0.85f, 1.0f);
    auto* toggle = go->AddComponent<engine::Toggle>();
    // At 60 high and 25 down, the mark is centred in the 110 high widget and ends at x = 72.
    engine::GameObject* mark = Place(go->transform(), "Checkmark", 12, 25, 60, 60);
    toggle->graphic = mark->AddComponent<engine::Image>();
    mark->GetComponent<engine::Image>()->color = engine::Color(0.2f, 0.5f, 0.2f, 1.0f);
    // Fill puts the caption at x = 12, over the mark, so it is moved to 90, 18 past the mark's
    // right edge.
    Fill(go, caption, engine::Color::black)
        ->gameObject()
        ->GetComponent<engine::RectTransform>()
        ->anchoredPosition = {90, 0};
    return toggle;
}

}  // namespace debug_layout
