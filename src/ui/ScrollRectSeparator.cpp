/*
 * Lays elements out by row and column on a scroll view's content. Resize stores the cell size and
 * margins that Add later turns into positions, so it or Init has to come before Add.
 */
#include "ui/ScrollRectSeparator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ScrollRectSeparator::Awake() {
    scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
}

engine::RectTransform* ScrollRectSeparator::content() const {
    return scrollRect ? scrollRect->content.Get() : nullptr;
}

void ScrollRectSeparator::Init(int rowNum, int colNum, engine::Vector2 size, const Offset& margins) {
    Resize(rowNum, colNum, size, margins);
    RemoveAllChildren();
}

// Elements already placed keep their anchored positions, since only Add reads the new size and
// margins.
void ScrollRectSeparator::Resize(int rowNum, int colNum, engine::Vector2 size, const Offset& margins) {
    cellSize = size;
    offset = margins;
    engine::RectTransform* c = content();
    auto* view = dynamic_cast<engine::RectTransform*>(transform());
    if (!c || !view) return;
    const engine::Rect viewRect = view->rect();
    // The content gets at least the size of this object's own rect; 10 rows of 100 with margins 20
    // and 30 need a height of 1050.
    const float width = std::max(
        viewRect.width, std::fabs(static_cast<float>(colNum) * size.x + margins.left + margins.right));
    const float height = std::max(
        viewRect.height, std::fabs(static_cast<float>(rowNum) * size.y + margins.top + margins.bottom));
    c->anchorMin = {0.0f, 1.0f};
    c->anchorMax = {0.0f, 1.0f};
    c->sizeDelta = {width, height};
    c->anchoredPosition = {0.0f, -height};
}

void ScrollRectSeparator::Add(int rowIndex, int colIndex, engine::RectTransform* element) {
    engine::RectTransform* c = content();
    if (!c || !element) return;
    element->SetParent(c, false);
    // Rows run downwards, so y is negated: with cells of 200 by 100, left 10 and top 20, row 2,
    // column 1 lands at (210, -220).
    element->anchoredPosition = {offset.left + static_cast<float>(colIndex) * cellSize.x,
                                 -(offset.top + static_cast<float>(rowIndex) * cellSize.y)};
}

void ScrollRectSeparator::RemoveAllChildren() {
    engine::RectTransform* c = content();
    if (!c) return;
    // Runs from the last child so that a removal cannot shift the indices still to visit.
    for (int i = c->childCount() - 1; i >= 0; --i) engine::Object::Destroy(c->GetChild(i)->gameObject());
}
