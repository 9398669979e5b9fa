#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class GameObject;
class RectTransform;

enum class eTextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// Sizes a layout wants for an element, when it says (negative: no preference).
class LayoutElement : public Behaviour {
    ENGINE_COMPONENT(LayoutElement)
public:
    LayoutElement() { AddRole(kRoleLayoutElement); }
    LayoutElement(const LayoutElement&) = default;
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    FIELDS(ignoreLayout, preferredWidth, preferredHeight)
};

// Places the active children of its object: in a row, in a column, or in a grid of cells.
// Padding is left, right, top, bottom.
class LayoutGroup : public Behaviour {
public:
    struct Padding {
        int left = 0, right = 0, top = 0, bottom = 0;
        FIELDS(left, right, top, bottom)
    };
    Padding padding;
    eTextAnchor childAlignment = eTextAnchor::UpperLeft;

    // The size the children need along each axis (for a content size fitter).
    virtual Vector2 PreferredSize() const = 0;
    virtual void Arrange() = 0;

    ~LayoutGroup() override;

protected:
    // Every group is known, so a layout pass walks only the ways down to groups.
    LayoutGroup();
    LayoutGroup(const LayoutGroup& other);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    Vector2 PreferredSize() const override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    bool m_Vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
    FIELDS(padding, childAlignment, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
           childForceExpandHeight, reverseArrangement)
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
    FIELDS(padding, childAlignment, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
           childForceExpandHeight, reverseArrangement)
};

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    enum class eConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    enum class eAxis { Horizontal = 0, Vertical = 1 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    eAxis startAxis = eAxis::Horizontal;
    eConstraint constraint = eConstraint::Flexible;
    int constraintCount = 2;

    FIELDS(padding, childAlignment, cellSize, spacing, startAxis, constraint, constraintCount)

    Vector2 PreferredSize() const override;
    void Arrange() override;

private:
    void GridShape(int count, int& columns, int& rows) const;
};

// Sizes its rect to what its layout group needs, along the axes asked.
class ContentSizeFitter : public Behaviour {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class eFitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;
    eFitMode horizontalFit = eFitMode::Unconstrained;
    eFitMode verticalFit = eFitMode::Unconstrained;
    FIELDS(horizontalFit, verticalFit)
};

// Lays out a UI subtree: fitters size their rects from the bottom up, then groups place their
// children from the top down.
void RunLayouts(GameObject& root);

// Lays out the subtree of `rect` now (after filling a list, before reading its size).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
