/*
 * Declares a component that sizes a scroll view's content for a grid and places elements on it,
 * working out positions from the stored cell size and margins.
 */
#pragma once

#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

// Places fixed cells in rows and columns on a scroll view's content. Margins are left, right,
// top, bottom.
class ScrollRectSeparator : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollRectSeparator)
public:
    struct Offset {
        float left = 0, right = 0, top = 0, bottom = 0;
        FIELDS(left, right, top, bottom)
    };

    ScrollRectSeparator() = default;
    // Leaves scrollRect unset in the copy, whose own Awake looks it up on its own game object.
    ScrollRectSeparator(const ScrollRectSeparator& other)
        : engine::Behaviour(other), cellSize(other.cellSize), offset(other.offset) {}

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector2 cellSize{};
    Offset offset;

    // Null while scrollRect is unset, which Awake takes care of; until then the grid methods leave
    // the content alone.
    engine::RectTransform* content() const;

    void Init(int rowNum, int colNum, engine::Vector2 cellSize, const Offset& offset);
    void Resize(int rowNum, int colNum, engine::Vector2 cellSize, const Offset& offset);
    void Add(int rowIndex, int colIndex, engine::RectTransform* element);
    void RemoveAllChildren();

protected:
    void Awake() override;
};
