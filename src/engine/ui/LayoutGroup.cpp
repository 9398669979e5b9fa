/*
 * Measures and places UI children in rows, columns and grids, and resizes fitted rects to their
 * content. Each group enters one shared list when constructed and leaves it when destroyed, and a
 * layout pass uses that list to find the groups under a root. The pass goes over them twice, first
 * fitting sizes and then placing children. Both steps pick the children through the same helper,
 * and results are written straight into the RectTransform fields, where later steps of the same
 * pass read them.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Every layout group that exists, in no order. The interface runs on one thread.
std::vector<LayoutGroup*>& AllGroups() {
    static auto* all = new std::vector<LayoutGroup*>();  // never destroyed: groups may outlive statics
    return *all;
}

// The layout walks ask every object for these each pass; the role bit answers without a cast.
template <class T>
T* FindWithRole(const GameObject& go, Component::eRole role) {
    // The cast is unchecked, so a role bit may be set only by classes that derive from the T asked
    // for with it. The first match in component order wins.
    for (auto& c : go.Components())
        if (c->HasRole(role)) return static_cast<T*>(c.get());
    return nullptr;
}

LayoutElement* ElementOf(const GameObject& go) {
    return FindWithRole<LayoutElement>(go, Component::kRoleLayoutElement);
}

// The children that take part in a layout, in child order. Measuring and arranging both use this,
// so they count the same children. A disabled LayoutElement does not take its object out of the
// layout.
std::vector<RectTransform*> LayoutChildren(const GameObject& go) {
    std::vector<RectTransform*> out;
    for (auto& child : go.Children()) {
        if (!child->activeSelf()) continue;
        auto* rt = RectTransform::Of(child->transform());
        if (!rt) continue;
        if (auto* le = ElementOf(*child); le && le->IsEnabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Starts from the current rect, so a nested group whose size was fitted earlier in the pass
// reports that fitted size. A LayoutElement overrides each axis by itself: a rect of 80 by 30 with
// preferredWidth 120 and preferredHeight -1 gives 120 by 30.
Vector2 PreferredOf(RectTransform* rt) {
    Rect r = rt->rect();
    Vector2 size(r.width, r.height);
    if (auto* le = ElementOf(*rt->gameObject()); le && le->IsEnabled()) {
        if (le->preferredWidth >= 0) size.x = le->preferredWidth;
        if (le->preferredHeight >= 0) size.y = le->preferredHeight;
    }
    return size;
}

// Fractions of the free space before a child along x and y, from the alignment.
Vector2 AlignmentFraction(eTextAnchor a) {
    // Relies on the enum running row by row, three to a row. LowerCenter is 7: 7 % 3 = 1 gives 0.5
    // along x, and 7 / 3 = 2 gives 1 along y, all the free space above.
    int i = static_cast<int>(a);
    return Vector2(static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f);
}

// Puts a child's top-left corner at (x, y) from the parent's top-left, with the given size.
void Place(RectTransform* rt, float x, float y, float w, float h) {
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the size
    // itself.
    rt->anchorMin = Vector2(0, 1);
    rt->anchorMax = Vector2(0, 1);
    rt->sizeDelta = Vector2(w, h);
    // The position is that of the pivot, and y is negated because rects are y-up. For x 10, y 20,
    // size 100 by 40 and a centred pivot this gives (60, -40).
    rt->anchoredPosition = Vector2(x + w * rt->pivot.x, -y - h * (1 - rt->pivot.y));
}
}  // namespace

LayoutGroup::LayoutGroup() {
    AddRole(kRoleLayoutGroup);
    AllGroups().push_back(this);
}

// A copy has its own address, so it must register itself as well. Fields added to this class must
// also be added to this initializer list, or copies lose them.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), padding(other.padding), childAlignment(other.childAlignment) {
    AllGroups().push_back(this);
}

LayoutGroup::~LayoutGroup() {
    auto& all = AllGroups();
    // The last entry fills the gap, which is fine because the list has no order.
    if (auto it = std::find(all.begin(), all.end(), this); it != all.end()) {
        *it = all.back();
        all.pop_back();
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren(*gameObject());
    float along = 0, across = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 p = PreferredOf(children[i]);
        along += m_Vertical ? p.y : p.x;
        across = std::max(across, m_Vertical ? p.x : p.y);
    }
    // One gap fewer than children. The check also keeps size() - 1 from wrapping around when there
    // are none. Three children 50 wide with spacing 10 come to 150 + 20 = 170 before padding.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    if (m_Vertical)
        return Vector2(across + padding.left + padding.right, along + padding.top + padding.bottom);
    return Vector2(along + padding.left + padding.right, across + padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto* self = RectTransform::Of(transform());
    if (!self) return;
    auto children = LayoutChildren(*gameObject());
    // PreferredSize needs no such step, as its sum and maximum don't depend on order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    Rect r = self->rect();
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const float innerAlong = m_Vertical ? innerH : innerW;
    const float innerAcross = m_Vertical ? innerW : innerH;
    // Control matters only together with expansion; without it a child still gets its preferred
    // size written.
    const bool controlAlong = m_Vertical ? childControlHeight : childControlWidth;
    const bool controlAcross = m_Vertical ? childControlWidth : childControlHeight;
    const bool expandAlong = m_Vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = m_Vertical ? childForceExpandWidth : childForceExpandHeight;

    std::vector<Vector2> sizes;
    float total = 0;
    for (auto* c : children) {
        Vector2 p = PreferredOf(c);
        sizes.push_back(p);
        total += m_Vertical ? p.y : p.x;
    }
    if (children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    // Never negative: children that don't fit start at the padding and run past the far edge,
    // whatever the alignment.
    float extra = std::max(0.0f, innerAlong - total);
    float perChild = 0;
    // Expansion hands the free space out equally and leaves none for alignment. With 300 inside
    // and three children of 60 at spacing 10, the total is 200 and each child grows by 33.3.
    // Without expansion, centring starts the row 50 further in.
    if (expandAlong && controlAlong && !children.empty()) {
        perChild = extra / static_cast<float>(children.size());
        extra = 0;
    }
    Vector2 align = AlignmentFraction(childAlignment);
    float pos = (m_Vertical ? padding.top : padding.left) + extra * (m_Vertical ? align.y : align.x);
    for (size_t i = 0; i < children.size(); ++i) {
        float along = (m_Vertical ? sizes[i].y : sizes[i].x) + perChild;
        float across = m_Vertical ? sizes[i].x : sizes[i].y;
        if (controlAcross && expandAcross) across = innerAcross;
        // Not clamped, so a centred child larger than the inner space sticks out equally on both
        // sides.
        float acrossStart = (m_Vertical ? padding.left : padding.top) +
                            (innerAcross - across) * (m_Vertical ? align.x : align.y);
        if (m_Vertical)
            Place(children[i], acrossStart, pos, across, along);
        else
            Place(children[i], pos, acrossStart, along, across);
        pos += along + spacing;
    }
}

// Both results are at least 1, even for no children, because the callers divide by them or count
// gaps from them.
void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    columns = 1;
    rows = 1;
    if (count <= 0) return;
    if (constraint == eConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Rounds up so that a part-filled row counts: 7 children in 3 columns take 9 / 3 = 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == eConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (count + rows - 1) / rows;
    } else {
        auto* self = RectTransform::Of(transform());
        float w = self ? self->rect().width - padding.left - padding.right : cellSize.x;
        // The last column has no gap after it, so one spacing is added to the width first. At
        // width 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns. The small addition
        // keeps float error from losing a column on an exact fit.
        columns =
            std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (count + columns - 1) / columns;
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren(*gameObject()).size());
    int columns = 1, rows = 1;
    GridShape(n, columns, rows);
    // GridShape reports one cell for an empty grid; zeroing it leaves just the padding.
    if (n == 0) rows = columns = 0;
    return Vector2(padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
                   padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y);
}

void GridLayoutGroup::Arrange() {
    auto children = LayoutChildren(*gameObject());
    int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    GridShape(n, columns, rows);
    auto* self = RectTransform::Of(transform());
    if (!self) return;
    Rect r = self->rect();
    // A row that is not full takes only the room of its cells, so fewer children than the
    // constraint sit by the alignment (one reward centred, not in the first of four columns).
    const int usedColumns = startAxis == eAxis::Horizontal ? std::min(columns, std::max(n, 1)) : columns;
    const int usedRows = startAxis == eAxis::Vertical ? std::min(rows, std::max(n, 1)) : rows;
    float usedW = usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x;
    float usedH = usedRows * cellSize.y + std::max(0, usedRows - 1) * spacing.y;
    Vector2 align = AlignmentFraction(childAlignment);
    float x0 = padding.left + (r.width - padding.left - padding.right - usedW) * align.x;
    float y0 = padding.top + (r.height - padding.top - padding.bottom - usedH) * align.y;
    for (int i = 0; i < n; ++i) {
        // The start axis fills first. Child 5 lands in column 1, row 1 with four columns filled
        // horizontally, and in column 1, row 2 with three rows filled vertically.
        int col = startAxis == eAxis::Horizontal ? i % columns : i / rows;
        int row = startAxis == eAxis::Horizontal ? i / columns : i % rows;
        Place(children[static_cast<size_t>(i)], x0 + col * (cellSize.x + spacing.x),
              y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

namespace {
// Adds a group before going down to its children, which gives the parents-first order. Only the
// first group on an object counts.
void WalkGroups(GameObject& go, const std::unordered_set<const GameObject*>& onPath,
                std::vector<LayoutGroup*>& groups) {
    if (!go.activeInHierarchy()) return;
    if (auto* group = FindWithRole<LayoutGroup>(go, Component::kRoleLayoutGroup); group && group->IsEnabled())
        groups.push_back(group);
    for (auto& child : go.Children())
        if (onPath.contains(child.get())) WalkGroups(*child, onPath, groups);
}

// The active groups below `root`, parents before their children, in child order. A list screen
// holds thousands of objects and few groups, so only the objects between `root` and a group are
// walked.
void CollectGroups(GameObject& root, std::vector<LayoutGroup*>& groups) {
    std::unordered_set<const GameObject*> onPath;
    for (LayoutGroup* group : AllGroups()) {
        GameObject* go = group->gameObject();
        if (!go || !group->IsEnabled() || !go->activeInHierarchy()) continue;
        bool below = false;
        // The climb starts at the group's own object, so a group on `root` itself is included.
        for (const GameObject* p = go; p && !below; p = p->GetParent()) below = p == &root;
        if (!below) continue;
        // An object already marked had its whole way up to `root` marked with it, so the climb can
        // stop there.
        for (const GameObject* p = go; p != &root; p = p->GetParent())
            if (!onPath.insert(p).second) break;
        // The climb above stops short of `root`, and a group on `root` marks nothing else.
        onPath.insert(&root);
    }
    if (!onPath.empty()) WalkGroups(root, onPath, groups);
}

// Acts only when the fitter sits on the group's own object. MinSize and PreferredSize are treated
// alike.
void FitSize(LayoutGroup& group) {
    GameObject* go = group.gameObject();
    auto* fitter = go ? go->GetComponent<ContentSizeFitter>() : nullptr;
    auto* rt = go ? RectTransform::Of(go->transform()) : nullptr;
    if (!fitter || !fitter->IsEnabled() || !rt) return;
    // Read once for both axes, so the height of a flexible grid follows from its width before the
    // fit.
    Vector2 pref = group.PreferredSize();
    if (fitter->horizontalFit != ContentSizeFitter::eFitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::eAxis::Horizontal, pref.x);
    if (fitter->verticalFit != ContentSizeFitter::eFitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::eAxis::Vertical, pref.y);
}
}  // namespace

// Sizes are fitted children first (a group's preferred size reads its children's), then every
// group arranges its children, parents first.
void RunLayouts(GameObject& root) {
    std::vector<LayoutGroup*> groups;
    CollectGroups(root, groups);
    // Reversing a parents-first list puts every nested group ahead of the groups around it.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) FitSize(**it);
    // A parent writes its children's rects here before a nested group reads its own.
    for (LayoutGroup* group : groups) group->Arrange();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect && rect->gameObject()) RunLayouts(*rect->gameObject());
}

}  // namespace engine
