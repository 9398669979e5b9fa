#include "home/HomeObjectIcon.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A plain badge per kind of object until the common object icons are in place.
engine::GameObject* HomeObjectIcon::Make(eObjectType type, int /*id*/, engine::Transform* parent) {
    static const std::array<engine::Color, 6> colors = {
        engine::Color(0.45f, 0.70f, 0.95f, 1.0f), engine::Color(0.95f, 0.55f, 0.45f, 1.0f),
        engine::Color(0.98f, 0.82f, 0.30f, 1.0f), engine::Color(0.75f, 0.45f, 0.95f, 1.0f),
        engine::Color(0.55f, 0.90f, 0.65f, 1.0f), engine::Color(0.70f, 0.70f, 0.70f, 1.0f)};
    static const std::array<const char*, 6> marks = {"品", "獣", "G", "石", "輪", "他"};
    const size_t kind = static_cast<size_t>(type) < colors.size() ? static_cast<size_t>(type) : 5;
    engine::GameObject* go = engine::GameObject::Create("ObjectIcon", parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* image = go->AddComponent<engine::Image>();
    image->color = colors[kind];
    image->raycastTarget = false;
    engine::GameObject* label = engine::GameObject::Create("Text", go->transform());
    auto* lrect = label->AddComponent<engine::RectTransform>();
    lrect->anchorMin = {0, 0};
    lrect->anchorMax = {1, 1};
    lrect->sizeDelta = {0, 0};
    auto* text = label->AddComponent<engine::Text>();
    text->text = marks[kind];
    text->fontSize = 48;
    text->alignment = engine::eTextAnchor::MiddleCenter;
    text->color = engine::Color(0.15f, 0.12f, 0.2f, 1.0f);
    text->raycastTarget = false;
    return go;
}
