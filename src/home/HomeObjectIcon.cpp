/*
 * Builds an icon through UIFactory, puts it under the given parent and fits it there. The fitting
 * needs a RectTransform on both sides; otherwise the icon keeps the layout it came with.
 */
#include "home/HomeObjectIcon.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIFactory.h"

engine::GameObject* HomeObjectIcon::Make(eObjectType type, int id, engine::Transform* parent,
                                         std::function<void()> onLongPress) {
    engine::GameObject* icon =
        UIFactory::Instance()->MakeObjectIcon(type, id, nullptr, std::move(onLongPress));
    if (!icon) return nullptr;
    icon->transform()->SetParent(parent, false);
    // An icon laid out to stretch fills its slot; a fixed-size one is centred and scaled to fit.
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    auto* slot = dynamic_cast<engine::RectTransform*>(parent);
    if (rect && slot) {
        // Anchors that differ on either axis mark a stretching layout.
        const bool stretches =
            rect->anchorMin.x != rect->anchorMax.x || rect->anchorMin.y != rect->anchorMax.y;
        if (stretches) {
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->anchoredPosition = {0, 0};
            rect->sizeDelta = {0, 0};
        } else {
            rect->anchorMin = {0.5f, 0.5f};
            rect->anchorMax = {0.5f, 0.5f};
            rect->anchoredPosition = {0, 0};
            const engine::Rect own = rect->rect();
            const engine::Rect room = slot->rect();
            // An icon without size is left unscaled, which avoids a division by zero.
            if (own.width > 0 && own.height > 0) {
                // The smaller ratio keeps the shape and fits both sides: 100 x 50 in a 60 x 60
                // slot gives min(0.6, 1.2) = 0.6, so 60 x 30.
                const float scale = std::min(room.width / own.width, room.height / own.height);
                rect->SetLocalScale({scale, scale, 1.0f});
            }
        }
    }
    return icon;
}
