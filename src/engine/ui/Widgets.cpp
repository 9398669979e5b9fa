/*
 * Turns clicks, drags, wheel steps and typed keys into state of toggles, scroll views, scrollbars,
 * dropdowns and text fields, and mirrors that state into graphics, rect anchors and texts. Setters
 * store and show the new state first and invoke listeners last, so a listener reads the finished
 * state; silent variants or a notify flag leave that last step out. Scrolling by drag, wheel,
 * glide or normalized position ends in SetContentPosition, which moves the content, refreshes the
 * bars and then reports. A dropdown builds its open list from toggle rows whose listeners send the
 * choice back to it. Text is stored as UTF-8 but checked and edited by code point.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LineBreaker.h"

namespace engine {

// ---- Toggle ----------------------------------------------------------------------------------

void Toggle::Start() {
    // isOn may hold a value that did not come through Set, so the graphic is matched to it here.
    ShowGraphic();
    // When several toggles of a group begin on, the first whose Start runs silently turns the
    // others off; their own Start then finds isOn false and leaves the group alone.
    if (isOn && group) group->NotifyToggleOn(this, false);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

// An unchanged value returns at once, so a listener that sets the same value again does not start
// a loop.
void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    ToggleGroup* g = group.Get();
    // In a group that forbids it, the last toggle on stays on.
    if (!on && g && !g->allowSwitchOff && notify) {
        // This check applies to notifying calls; a silent Set can leave the group with no toggle
        // on.
        bool otherOn = false;
        for (Toggle* t : g->Toggles()) otherOn = otherOn || (t != this && t->isOn);
        if (!otherOn) return;
    }
    isOn = on;
    ShowGraphic();
    // isOn is already true here, and the group skips this toggle. With A on and B clicked, A goes
    // off and its listeners hear false before B's listeners hear true.
    if (on && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

// Membership is stored in the toggles, not in the group, so this walks the hierarchy from the root
// on each call. A toggle under a different root is not found.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> all, out;
    if (GameObject* root = gameObject()->transform()->root()->gameObject())
        root->GetComponentsInChildren(all, true);
    for (Toggle* t : all)
        if (t->group.Get() == this) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->isOn) return true;
    return false;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // The list is taken before any listener runs, so a toggle that joins the group from a listener
    // is not visited.
    for (Toggle* t : Toggles()) {
        if (t == toggle || !t->isOn) continue;
        t->isOn = false;
        if (Graphic* g = t->graphic.Get()) g->SetEnabled(false);
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : Toggles()) {
        if (!t->isOn) continue;
        // Written directly because a notifying Set would refuse to turn off the last toggle of a
        // group whose allowSwitchOff is false.
        t->isOn = false;
        if (Graphic* g = t->graphic.Get()) g->SetEnabled(false);
        if (notify) t->onValueChanged.Invoke(false);
    }
}

// ---- ScrollRect ------------------------------------------------------------------------------

RectTransform* ScrollRect::View() const {
    // The viewport is optional; without one, the scroll rect's own rectangle is the visible area.
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(transform());
}

// Gives both rectangles in the view's local space, so their edges can be compared directly.
void ScrollRect::Bounds(Rect& view, Rect& bounds) const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    view = v ? v->rect() : Rect();
    // With no content the bounds equal the view, which callers read as nothing hidden.
    if (!c || !v) {
        bounds = view;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Matrix4x4 toView = v->worldToLocalMatrix();
    // The limits start inside out so that the first corner replaces all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are taken, so rotated or scaled content yields the upright box that
    // encloses it.
    for (auto& w : corners) {
        Vector3 p = toView.MultiplyPoint3x4(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    bounds = Rect(x0, y0, x1 - x0, y1 - y0);
}

// Returns the correction to add after moving the content by delta so that it covers the view
// again. With a view of 0..100 and content that would land on -250..50, the right edge falls short
// and the result is +50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == eMovementType::Unrestricted || !content) return offset;
    Rect view, b;
    Bounds(view, b);
    float bx0 = b.x + delta.x, bx1 = b.XMax() + delta.x, by0 = b.y + delta.y, by1 = b.YMax() + delta.y;
    RectTransform* c = content.Get();
    // Content smaller than the view behaves as if it filled the view, around its pivot.
    auto axis = [](float lo, float hi, float vlo, float vhi, float pivot) {
        // For a view of 0..100, content 0..40 and pivot 1, excess is 60 and the span becomes
        // -60..40. Its high edge is 60 short, so the content is sent to 60..100, resting at the
        // high end.
        float excess = (vhi - vlo) - (hi - lo);
        if (excess > 0) {
            lo -= excess * pivot;
            hi += excess * (1 - pivot);
        }
        // The span is now at least as long as the view, so at most one of its edges can lie inside
        // the view and the order of these two tests does not matter.
        if (lo > vlo) return vlo - lo;
        if (hi < vhi) return vhi - hi;
        return 0.0f;
    };
    if (horizontal) offset.x = axis(bx0, bx1, view.x, view.XMax(), c->pivot.x);
    if (vertical) offset.y = axis(by0, by1, view.y, view.YMax(), c->pivot.y);
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition;
    // An axis that may not scroll keeps its current coordinate, whatever the caller computed.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Asking for the current position is silent, so content at rest does not report a change.
    if (p.x != cur.x || p.y != cur.y) {
        c->anchoredPosition = p;
        // The bars are refreshed before the listeners run, so a listener sees them in step with
        // the content.
        UpdateScrollbars();
        onValueChanged.Invoke(normalizedPosition());
    }
}

// The screen point is used as a world point at z 0. On failure, local is left as it was.
bool ScrollRect::ScreenToView(Vector2 screen, Vector2& local) const {
    RectTransform* v = View();
    if (!v) return false;
    Vector3 p = v->InverseTransformPoint(Vector3(screen.x, screen.y, 0));
    local = Vector2(p.x, p.y);
    return true;
}

namespace {
// Eases a pull past the edge so that it nears viewSize but never reaches it. For a view of 100, a
// pull of 100 shows about 35.5 and a pull of 200 about 52.4. The sign of the pull is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing stops a glide that is still running, even if no drag follows.
    m_Velocity = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    // Pointer and content positions are both kept from the start of the drag. OnDrag works from
    // them instead of adding up small moves, so easing at an edge does not build up error.
    ScreenToView(data.position, m_PointerStart);
    m_ContentStart = content->anchoredPosition;
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_Dragging || !content) return;
    Vector2 local;
    if (!ScreenToView(data.position, local)) return;
    // Pointer movement in the view's space, as content movement in its parent's space.
    Vector2 delta(local.x - m_PointerStart.x, local.y - m_PointerStart.y);
    Vector2 pos(m_ContentStart.x + delta.x, m_ContentStart.y + delta.y);
    // CalculateOffset expects a move from where the content is now, so the wanted position is
    // passed as a difference from the current one.
    Vector2 offset =
        CalculateOffset(Vector2(pos.x - content->anchoredPosition.x, pos.y - content->anchoredPosition.y));
    pos = Vector2(pos.x + offset.x, pos.y + offset.y);
    // The offset has already put pos on the edge, and this gives back the eased part of the pull.
    // Dragged 100 past the edge of a 100 wide view, offset is -100 and pos ends about 35.5 past
    // the edge. Clamped content stays on the edge.
    if (movementType == eMovementType::Elastic) {
        Rect view = View()->rect();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData&, Vector2 delta) {
    if (!content) return;
    Vector2 pos = content->anchoredPosition;
    // The vertical sign is flipped: a positive delta.y lowers the content's y, while a positive
    // delta.x raises its x.
    pos = Vector2(pos.x + delta.x * scrollSensitivity, pos.y - delta.y * scrollSensitivity);
    Vector2 offset =
        CalculateOffset(Vector2(pos.x - content->anchoredPosition.x, pos.y - content->anchoredPosition.y));
    // Elastic content may overshoot here; Step then springs it back.
    if (movementType == eMovementType::Clamped) pos = Vector2(pos.x + offset.x, pos.y + offset.y);
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    Step(Time::unscaledDeltaTime());
}

// Advances the glide or spring by dt seconds while nothing is dragged, and measures the content's
// speed while it is dragged.
void ScrollRect::Step(float dt) {
    RectTransform* c = content.Get();
    if (!c || dt <= 0) return;
    // A zero move asks how far the content is outside its limits right now.
    Vector2 offset = CalculateOffset(Vector2());
    if (!m_Dragging && (offset.x != 0 || offset.y != 0 || m_Velocity.x != 0 || m_Velocity.y != 0)) {
        Vector2 pos = c->anchoredPosition;
        // The pointers let one loop serve both axes, each with its own spring or glide.
        float* p[2] = {&pos.x, &pos.y};
        float* v[2] = {&m_Velocity.x, &m_Velocity.y};
        float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == eMovementType::Elastic && off[axis] != 0) {
                // Critically damped spring back to the edge, as long as the elasticity says.
                float target = *p[axis] + off[axis];
                // The floor keeps an elasticity of zero from dividing by zero; the spring then
                // closes almost at once.
                float smooth = std::max(0.0001f, elasticity);
                float omega = 2.0f / smooth;
                float x = omega * dt;
                // A polynomial approximation of exp(-x), which stays between 0 and 1 for a
                // positive x, so a long frame does not make the spring blow up.
                float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
                float change = *p[axis] - target;
                float temp = (*v[axis] + omega * change) * dt;
                *v[axis] = (*v[axis] - omega * temp) * e;
                *p[axis] = target + (change + temp) * e;
                // The spring would approach the edge without ever quite arriving, so the last
                // hundredth is skipped and the motion ends.
                if (std::fabs(*p[axis] - target) < 0.01f) {
                    *p[axis] = target;
                    *v[axis] = 0;
                }
            } else if (inertia) {
                *v[axis] *= std::pow(decelerationRate, dt);
                // The decay above is a power of dt, so it does not depend on the frame rate: at a
                // rate of 0.25, half a second halves the speed. Below 1 unit per second the glide
                // stops instead of creeping.
                if (std::fabs(*v[axis]) < 1) *v[axis] = 0;
                *p[axis] += *v[axis] * dt;
            } else {
                *v[axis] = 0;
            }
        }
        // A glide can carry the content past its limit within one step, so the new position is
        // corrected before it is applied.
        if (movementType == eMovementType::Clamped) {
            Vector2 o =
                CalculateOffset(Vector2(pos.x - c->anchoredPosition.x, pos.y - c->anchoredPosition.y));
            pos = Vector2(pos.x + o.x, pos.y + o.y);
        }
        SetContentPosition(pos);
    }
    // Speed comes from how far the content really moved, so a release carries on at the pace seen
    // on screen. m_HavePrev skips the first step, which has no earlier position to compare with.
    if (m_Dragging && inertia && m_HavePrev) {
        Vector2 now = c->anchoredPosition;
        Vector2 v((now.x - m_PrevPosition.x) / dt, (now.y - m_PrevPosition.y) / dt);
        // Blends in the new speed to smooth out jitter: a 0.02 s frame takes 20 percent of it, a
        // frame of 0.1 s or longer takes all.
        float k = std::min(1.0f, dt * 10);
        m_Velocity =
            Vector2(m_Velocity.x + (v.x - m_Velocity.x) * k, m_Velocity.y + (v.y - m_Velocity.y) * k);
    }
    // Stored outside drags too, so the first dragged step measures one step of movement and not
    // the distance since the last drag.
    m_PrevPosition = c->anchoredPosition;
    m_HavePrev = true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view, b;
    Bounds(view, b);
    auto axis = [](float lo, float size, float vlo, float vsize) {
        // Content that fits has no scroll range to divide by, so the answer is one of the two
        // ends.
        if (size <= vsize) return lo > vlo ? 1.0f : 0.0f;
        return (vlo - lo) / (size - vsize);
    };
    return Vector2(axis(b.x, b.width, view.x, view.width), axis(b.y, b.height, view.y, view.height));
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

// The inverse of normalizedPosition: with 200 hidden and a value of 0.25, the content's low edge
// goes 50 below the view's. The value is not clamped here.
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view, b;
    Bounds(view, b);
    float hidden = b.width - view.width;
    float wantMin = view.x - value * hidden;
    Vector2 pos = c->anchoredPosition;
    pos.x += wantMin - b.x;
    // SetContentPosition ignores a locked axis, so the flag is raised for the call and put back
    // afterwards. Code can thus place content that the user may not scroll this way.
    bool was = horizontal;
    horizontal = true;
    SetContentPosition(pos);
    horizontal = was;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view, b;
    Bounds(view, b);
    float hidden = b.height - view.height;
    float wantMin = view.y - value * hidden;
    Vector2 pos = c->anchoredPosition;
    pos.y += wantMin - b.y;
    bool was = vertical;
    vertical = true;
    SetContentPosition(pos);
    vertical = was;
}

void ScrollRect::UpdateScrollbars() {
    Rect view, b;
    Bounds(view, b);
    Vector2 n = normalizedPosition();
    if (Scrollbar* s = horizontalScrollbar.Get()) {
        // The bar's size is the visible share, 100 / 300 giving about 0.33. It is set before
        // SetValue because that call redraws the handle from it.
        s->size = b.width > 0 ? std::clamp(view.width / b.width, 0.0f, 1.0f) : 1.0f;
        // Silent, since the change came from the content and must not come back as if the user had
        // moved the bar.
        s->SetValue(n.x, false);
    }
    if (Scrollbar* s = verticalScrollbar.Get()) {
        s->size = b.height > 0 ? std::clamp(view.height / b.height, 0.0f, 1.0f) : 1.0f;
        s->SetValue(n.y, false);
    }
}

// ---- Scrollbar -------------------------------------------------------------------------------

void Scrollbar::SetValue(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Snaps to evenly spaced stops that include both ends. With 5 steps, 0.3 becomes round(1.2) /
    // 4 = 0.25.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    bool changed = v != value;
    value = v;
    // Runs even when the value is unchanged, because the size may have been altered before the
    // call.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

// Places the handle through its anchors, as fractions of its parent, so it follows when the track
// is resized. Size 0.25 and value 1 give 0.75..1; a reversed bar gives 0..0.25.
void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.Get();
    if (!h) return;
    float s = std::clamp(size, 0.0f, 1.0f);
    float v = Reversed() ? 1 - value : value;
    float lo = v * (1 - s), hi = lo + s;
    int axis = Vertical() ? 1 : 0;
    Vector2 mn = h->anchorMin, mx = h->anchorMax;
    (axis ? mn.y : mn.x) = lo;
    (axis ? mx.y : mx.x) = hi;
    (axis ? mn.x : mn.y) = 0;
    (axis ? mx.x : mx.y) = 1;
    h->anchorMin = mn;
    h->anchorMax = mx;
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    // The handle jumps to the pointer as soon as the drag begins.
    OnDrag(data);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsInteractable()) return;
    RectTransform* h = handleRect.Get();
    // The handle's parent serves as the track, since the handle's anchors are fractions of it.
    auto* track = h ? RectTransform::Of(h->parent()) : nullptr;
    if (!track) return;
    Vector3 p = track->InverseTransformPoint(Vector3(data.position.x, data.position.y, 0));
    Rect r = track->rect();
    float s = std::clamp(size, 0.0f, 1.0f);
    float along = Vertical() ? (p.y - r.y) / r.height : (p.x - r.x) / r.width;
    // Reverses the handle placement with the handle's middle under the pointer: size 0.2 and a
    // pointer at 0.5 give 0.4 / 0.8 = 0.5. The floor covers a handle that fills the track, and
    // SetValue clamps what falls outside 0..1.
    float v = (along - s / 2) / std::max(0.0001f, 1 - s);
    SetValue(Reversed() ? 1 - v : v);
}

// ---- Dropdown --------------------------------------------------------------------------------

namespace {
// An open list draws over, and takes taps before, everything else on its canvas: it becomes the
// root canvas's last child, on the same place of the screen at the same scale.
void LiftAboveItsCanvas(GameObject& list) {
    auto* rt = RectTransform::Of(list.transform());
    Transform* top = nullptr;
    // The walk does not stop at the first canvas, so with nested ones the outermost wins.
    for (GameObject* p = list.GetParent(); p; p = p->GetParent())
        if (p->GetComponent<Canvas>()) top = p->transform();
    if (!rt || !top) return;
    // The corners are measured before the parent changes, since the move alters where the rect
    // lies.
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    const Rect own = rt->rect();
    const Vector3 low = top->InverseTransformPoint(corners[0]);
    const Vector3 high = top->InverseTransformPoint(corners[2]);
    list.transform()->SetParent(top, false);
    // With both anchors on one point, sizeDelta is the rect's full size and no longer depends on
    // the parent's.
    rt->anchorMin = rt->anchorMax = Vector2(0.5f, 0.5f);
    rt->pivot = Vector2(0, 0);
    rt->sizeDelta = Vector2(own.width, own.height);
    // The scale makes up for scaling between the old parent and the canvas: a list 100 wide that
    // spans 150 canvas units gets 1.5.
    rt->SetLocalScale(Vector3(own.width != 0 ? (high.x - low.x) / own.width : 1.0f,
                              own.height != 0 ? (high.y - low.y) / own.height : 1.0f, 1.0f));
    rt->anchoredPosition = Vector2(low.x, low.y);
}
}  // namespace

void Dropdown::Start() {
    // The template is just the pattern that Show copies, so it stays hidden.
    if (RectTransform* t = templateRect.Get()) t->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    // An index out of range goes to the nearest option, and an empty list gives 0. The caption is
    // refreshed even for an unchanged index, as the option's text may differ by now.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    bool changed = v != m_Value;
    m_Value = v;
    RefreshShownValue();
    if (changed) onValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(int v) {
    m_Value = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // With no options the index 0 is out of range, so the caption goes blank.
    if (Text* t = captionText.Get())
        t->text = m_Value >= 0 && static_cast<size_t>(m_Value) < options.size()
                      ? options[static_cast<size_t>(m_Value)].text
                      : std::string();
}

void Dropdown::Show() {
    RectTransform* t = templateRect.Get();
    Text* itemLabel = itemText.Get();
    if (IsExpanded()) return;
    ENGINE_GUARD(t != nullptr && itemLabel != nullptr, return );
    // A list opened by a dropdown that is not shown would never be closed with it.
    ENGINE_GUARD(IsActiveAndEnabled(), return );
    // The item is the object under the template that holds the item text's toggle.
    GameObject* item = itemLabel->gameObject();
    while (item && !item->GetComponent<Toggle>() && item != t->gameObject()) item = item->GetParent();
    ENGINE_GUARD(item != nullptr && item != t->gameObject(), return );
    GameObject* list = GameObject::Instantiate(*t->gameObject(), t->parent(), false);
    list->SetName("Dropdown List");
    list->SetActive(true);
    // The copy of the item sits at the same path under the copy of the template.
    std::string path;
    // Walks from the item upwards and puts each name in front, giving a path such as
    // "Content/Item" relative to the template.
    for (GameObject* g = item; g != t->gameObject(); g = g->GetParent())
        path = g->GetName() + (path.empty() ? "" : "/") + path;
    Transform* proto = list->transform()->Find(path);
    // Not found again when a name on the way holds a '/': the copy goes, or it would stay open.
    ENGINE_GUARD(proto != nullptr, Object::Destroy(list); return );
    // The copied item remains as the hidden pattern for the rows, which is why each row is
    // switched on after it is copied.
    proto->gameObject()->SetActive(false);
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* row = GameObject::Instantiate(*proto->gameObject(), proto->parent(), false);
        std::string rowName = "Item ";
        rowName.append(std::to_string(i)).append(": ").append(options[i].text);
        row->SetName(std::move(rowName));
        row->SetActive(true);
        if (auto* label = row->GetComponentInChildren<Text>(true)) label->text = options[i].text;
        if (auto* toggle = row->GetComponent<Toggle>()) {
            // The current choice is marked silently and before the listener is added, so filling
            // the list does not count as a pick.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
            // The new toggle state is ignored on purpose: tapping the row already chosen switches
            // its toggle off, yet still picks the same index and closes the list.
            toggle->onValueChanged.AddListener(IfAlive(this, [i](Dropdown& d, bool) {
                d.SetValue(static_cast<int>(i));
                d.Hide();
            }));
        }
    }
    LiftAboveItsCanvas(*list);
    // Stored last, so a guard that returns early leaves no list recorded as open.
    m_List = list;
}

void Dropdown::OnDisable() {
    // The list no longer hangs under the dropdown, so it would outlive it.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Hide() {
    if (GameObject* list = m_List.Get()) Object::Destroy(list);
    m_List = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

// ---- InputField ------------------------------------------------------------------------------

namespace {
// Counts UTF-16 units, the measure characterLimit uses: a code point above 0xFFFF counts as two,
// so a letter and an emoji make 3.
size_t Utf16Length(const std::u32string& s) {
    size_t n = 0;
    for (char32_t c : s) n += c > 0xFFFF ? 2 : 1;
    return n;
}
}  // namespace

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    m_Focused = true;
    // LateUpdate compares the selected object with this one to tell whether a press went
    // elsewhere, so the field must be selected while it is edited.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    // Cleared before the listeners run, so a listener that deactivates the field again does not
    // end the edit twice.
    m_Focused = false;
    onEndEdit.Invoke(text);
}

void InputField::SetText(const std::string& value) {
    if (value == text) return;
    SetTextWithoutNotify(value);
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text.clear();
    std::u32string s = DecodeUtf8(value);
    std::u32string kept;
    for (char32_t c : s) {
        // Stops at the first code point that does not fit and drops the rest: with a limit of 2, a
        // letter, an emoji and a letter leave just the first letter. A limit of zero or less means
        // no limit.
        if (characterLimit > 0 &&
            Utf16Length(kept) + (c > 0xFFFF ? 2 : 1) > static_cast<size_t>(characterLimit))
            break;
        kept.push_back(c);
    }
    for (char32_t c : kept) AppendUtf8(text, c);
    ShowText();
}

// Judges one code point as if added at the end of the current text, so a minus sign passes only as
// the first character and a decimal point only once.
bool InputField::Accepts(char32_t c) const {
    std::u32string cur = DecodeUtf8(text);
    auto digit = [](char32_t ch) { return ch >= U'0' && ch <= U'9'; };
    auto letter = [](char32_t ch) { return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z'); };
    // Tested before the control characters below, which would otherwise reject the line break.
    if (c == U'\n') return lineType == eLineType::MultiLineNewline;
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case eContentType::IntegerNumber:
            return digit(c) || (c == U'-' && cur.empty());
        case eContentType::DecimalNumber:
            return digit(c) || (c == U'-' && cur.empty()) ||
                   (c == U'.' && cur.find(U'.') == std::u32string::npos);
        case eContentType::Pin:
            return digit(c);
        case eContentType::Alphanumeric:
            return digit(c) || letter(c);
        case eContentType::Name:
            return letter(c) || c == U' ' || c > 0x7F;
        case eContentType::EmailAddress:
            return digit(c) || letter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
        default:
            return true;
    }
}

void InputField::Append(std::string_view typed) {
    std::u32string add = DecodeUtf8(typed);
    std::u32string cur = DecodeUtf8(text);
    bool changed = false;
    for (char32_t c : add) {
        if (!Accepts(c)) continue;
        size_t units = c > 0xFFFF ? 2 : 1;
        if (characterLimit > 0 && Utf16Length(cur) + units > static_cast<size_t>(characterLimit)) break;
        cur.push_back(c);
        // text grows together with cur because Accepts reads text for the next code point: typing
        // "1.2.3" into a decimal field leaves "1.23".
        AppendUtf8(text, c);
        changed = true;
    }
    // However many characters arrived together, the listeners are called once.
    if (changed) {
        ShowText();
        onValueChanged.Invoke(text);
    }
}

void InputField::ShowText() {
    if (Text* t = textComponent.Get()) {
        if (contentType == eContentType::Password || contentType == eContentType::Pin) {
            // One star per code point, not per byte, so an accented letter shows as a single star.
            t->text.assign(DecodeUtf8(text).size(), '*');
        } else {
            t->text = text;
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty());
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled()) return;
    ActivateInputField();
}

void InputField::Update() {
    if (!m_Focused) return;
    if (!Input::inputString().empty()) Append(Input::inputString());
    // Removes a whole code point; cutting a byte off the UTF-8 text could leave half a character.
    // Typed input is handled first, so this deletes from the result.
    if (Input::GetKeyDown(eKeyCode::Backspace) && !text.empty()) {
        std::u32string cur = DecodeUtf8(text);
        cur.pop_back();
        std::string out;
        for (char32_t c : cur) AppendUtf8(out, c);
        text = out;
        ShowText();
        onValueChanged.Invoke(text);
    }
    // Handled last, so characters typed in the same frame are in the text before the edit ends.
    if (Input::GetKeyDown(eKeyCode::Return)) {
        if (lineType == eLineType::MultiLineNewline)
            Append("\n");
        else
            DeactivateInputField();
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // A press elsewhere ends the edit.
    if (m_Focused) {
        EventSystem* es = EventSystem::current();
        if (es && Input::GetMouseButtonDown(0) && es->currentSelectedGameObject() != gameObject())
            DeactivateInputField();
    }
    // The program may set `text` directly; the shown text follows.
    if (Text* t = textComponent.Get()) {
        const bool hidden = contentType == eContentType::Password || contentType == eContentType::Pin;
        // A masked text cannot be compared with the real one, so its length is compared instead.
        // That is enough, since texts of equal length show the same stars.
        if (hidden ? t->text.size() != DecodeUtf8(text).size() : t->text != text) ShowText();
    }
}

}  // namespace engine
