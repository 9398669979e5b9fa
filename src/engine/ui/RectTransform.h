#pragma once

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A transform placed by a rectangle in its parent's rectangle: the anchors are fractions of the
// parent's rect, the pivot a fraction of this rect. The anchored position (the pivot's offset
// from the anchor reference point) is the stored value, so a parent that changes size moves and
// stretches its children as their anchors say.
class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class eAxis { Horizontal, Vertical };

    RectTransform() { AddRole(kRoleRectTransform); }

    // `t` as a rect transform, or none.
    static RectTransform* Of(Transform* t) {
        return t && t->HasRole(kRoleRectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && t->HasRole(kRoleRectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
    }
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // This rectangle in its own local space (its pivot at the origin).
    Rect rect() const { return RectIn(ParentRect()); }
    // rect() and localPosition() for a parent rect already known: the interface walks carry it
    // down instead of recomputing every ancestor's rect at every node.
    Rect RectIn(const Rect& parentRect) const;
    Vector3 LocalPositionIn(const Rect& parentRect) const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(eAxis axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The parent's rect when the parent is a RectTransform, else an empty rect at the origin.
    Rect ParentRect() const;

    FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)

private:
    Vector2 AnchorReference(const Rect& parentRect) const;
};

}  // namespace engine
