/*
 * Derives a UI element's rect and position from its parent's rect and its own anchors, pivot,
 * sizeDelta and anchoredPosition. The x and y of the local position are computed on each call,
 * while z is the part read from m_LocalPosition. The setters solve the same formulas backwards,
 * and those that use the parent's rect hold for its size at the time of the call.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = Of(parent())) return p->rect();
    return Rect();
}

// The origin is the pivot. In a parent 400 wide, anchors 0 to 1 and sizeDelta -20 give width 380,
// and a centred pivot puts x at -190.
Rect RectTransform::RectIn(const Rect& pr) const {
    Vector2 size(pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                 pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y);
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

// The point anchoredPosition is measured from: the pivot's fraction of the way between the two
// anchors.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 lo(pr.x + pr.width * anchorMin.x, pr.y + pr.height * anchorMin.y);
    Vector2 hi(pr.x + pr.width * anchorMax.x, pr.y + pr.height * anchorMax.y);
    return Vector2(lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y);
}

Vector3 RectTransform::localPosition() const {
    return LocalPositionIn(ParentRect());
}

Vector3 RectTransform::LocalPositionIn(const Rect& parentRect) const {
    Vector2 ref = AnchorReference(parentRect);
    return Vector3(ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, m_LocalPosition.z);
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference(ParentRect());
    anchoredPosition = Vector2(p.x - ref.x, p.y - ref.y);
    m_LocalPosition.z = p.z;
}

Vector2 RectTransform::offsetMin() const {
    return Vector2(anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y);
}

Vector2 RectTransform::offsetMax() const {
    return Vector2(anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
                   anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y));
}

// Moves the lower left corner and keeps the upper right one. With size 100, pivot 0.5 and position
// 0, moving the minimum from -50 to -30 gives size 80 and position 10, so the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 delta(v.x - offsetMin().x, v.y - offsetMin().y);
    sizeDelta = Vector2(sizeDelta.x - delta.x, sizeDelta.y - delta.y);
    anchoredPosition = Vector2(anchoredPosition.x + delta.x * (1.0f - pivot.x),
                               anchoredPosition.y + delta.y * (1.0f - pivot.y));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 delta(v.x - offsetMax().x, v.y - offsetMax().y);
    sizeDelta = Vector2(sizeDelta.x + delta.x, sizeDelta.y + delta.y);
    anchoredPosition =
        Vector2(anchoredPosition.x + delta.x * pivot.x, anchoredPosition.y + delta.y * pivot.y);
}

// Takes off what the anchors already stretch: size 100 across a full 400 needs sizeDelta -300.
void RectTransform::SetSizeWithCurrentAnchors(eAxis axis, float size) {
    Rect pr = ParentRect();
    if (axis == eAxis::Horizontal)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    // Clockwise from the lower left, as seen in the rect's own y-up space.
    corners[0] = m.MultiplyPoint3x4(Vector3(r.XMin(), r.YMin(), 0));
    corners[1] = m.MultiplyPoint3x4(Vector3(r.XMin(), r.YMax(), 0));
    corners[2] = m.MultiplyPoint3x4(Vector3(r.XMax(), r.YMax(), 0));
    corners[3] = m.MultiplyPoint3x4(Vector3(r.XMax(), r.YMin(), 0));
}

}  // namespace engine
