/*
 * Sizes the canvases, draws their object trees, finds what lies under a point and sends pointer
 * input to handlers. UpdateLayout fits each root canvas to its area and runs the layouts; DrawNode
 * and HitNode then walk the same tree, carrying matrix, parent rect, raycast flag and clip
 * downwards. OnInput lays out before the event system runs, so hits use current rects, and
 * DrawOverlay lays out again before drawing. Both walks must place and clip nodes alike, or taps
 * miss what is seen. Canvas points have y up, clips y down, so heights are flipped against the
 * target height.
 */
#include "engine/ui/UISystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// ---- Canvas ----------------------------------------------------------------------------------

void Canvas::Awake() {
    gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    s_All.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(s_All, this);
}

// With a reference of 800 by 600 on a screen of 1600 by 900, the ratios are 2 and 1.5: Expand
// gives 1.5, Shrink 2, and a match of 0.5 about 1.73.
float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (uiScaleMode == eScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float sw = screen.x / referenceResolution.x, sh = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case eScreenMatchMode::Expand:
            return std::min(sw, sh);
        case eScreenMatchMode::Shrink:
            return std::max(sw, sh);
        case eScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blends in log space, so halfway between 0.5 and 2 is 1.
            float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            return std::pow(2.0f, std::log2(sw) * (1 - t) + std::log2(sh) * t);
        }
    }
}

namespace {
// Climbs the parents for an enabled canvas. A canvas under one is drawn and hit as part of that
// ancestor's walk; under a disabled one it counts as a root.
bool IsRootCanvas(const Canvas* c) {
    for (GameObject* p = c->gameObject()->GetParent(); p; p = p->GetParent())
        if (auto* pc = p->GetComponent<Canvas>(); pc && pc->IsActiveAndEnabled()) return false;
    return true;
}

// The area starts at 0, 0 even for a camera canvas; DrawCanvas and Raycast add the viewport's
// offset in their base matrix.
Rect CanvasArea(const Canvas& c) {
    if (c.renderMode == Canvas::eRenderMode::ScreenSpaceCamera && c.worldCamera) {
        Rect pr = c.worldCamera->pixelRect();
        return Rect(0, 0, pr.width, pr.height);
    }
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::All())
        if (c->renderMode != Canvas::eRenderMode::WorldSpace && IsRootCanvas(c)) out.push_back(c);
    // Ascending order suits drawing, as later canvases cover earlier ones; Raycast reads the list
    // backwards. The stable sort keeps canvases of equal order in the sequence of Canvas::All().
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}
}  // namespace

void Canvas::UpdateRoot() {
    auto* rt = RectTransform::Of(transform());
    if (!rt) return;
    Rect area = CanvasArea(*this);
    float s = 1.0f;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled())
        s = scaler->ComputeScale(area.Size());
    SetScaleFactor(s);
    rt->anchorMin = Vector2(0, 0);
    rt->anchorMax = Vector2(0, 0);
    rt->pivot = Vector2(0.5f, 0.5f);
    // With both anchors at one point the size is sizeDelta itself, in layout units, and the local
    // scale brings it back to pixels: an area of 1600 by 900 at scale 2 becomes 800 by 450 units
    // centred at 800, 450. m_ScaleFactor is read here, so SetScaleFactor must come first.
    rt->sizeDelta = Vector2(area.width / m_ScaleFactor, area.height / m_ScaleFactor);
    rt->anchoredPosition = Vector2(area.x + area.width / 2, area.y + area.height / 2);
    rt->SetLocalRotation(Quaternion::identity);
    rt->SetLocalScale(Vector3(m_ScaleFactor, m_ScaleFactor, 1));
}

void Canvas::ForceUpdateCanvases() {
    UISystem::UpdateLayout();
}

// ---- Walking a canvas ------------------------------------------------------------------------

namespace {
// Null while nothing records. The vector belongs to the caller of RecordDraws and must outlive the
// recording.
std::vector<UISystem::DrawnGraphic>* s_DrawRecord = nullptr;

struct Clip {
    bool on = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // target pixels, y down

    bool Contains(float x, float y) const { return !on || (x >= x0 && x < x1 && y >= y0 && y < y1); }
    bool Empty() const { return on && (x1 <= x0 || y1 <= y0); }
};

// Passed by value down the tree, so what a node changes reaches its descendants but not its
// siblings.
struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    Clip clip;
};

// A node's rect and local matrix from its parent's rect, which the walk carries down: asking the
// transform would compute every ancestor's rect again at each node.
struct Placed {
    Rect rect;
    Matrix4x4 local;
};

Placed Place(const GameObject& go, const Rect& parentRect) {
    const Transform& t = *go.transform();
    const RectTransform* rt = RectTransform::Of(&t);
    const Vector3 p = rt ? rt->LocalPositionIn(parentRect) : t.localPosition();
    return {rt ? rt->RectIn(parentRect) : Rect(), Matrix4x4::TRS(p, t.localRotation(), t.localScale())};
}

// The rect the children of `go` are placed in: its own when it has one, else none.
Rect ChildrenRect(const GameObject& go, const Rect& ownRect) {
    return RectTransform::Of(go.transform()) ? ownRect : Rect();
}

Rect ParentRectOf(const GameObject& go) {
    const RectTransform* rt = RectTransform::Of(go.transform());
    return rt ? rt->ParentRect() : Rect();
}

// Folds the object's canvas groups into the inherited state. Under an alpha of 0.5, a group with
// alpha 0.5 gives 0.25; with ignoreParentGroups it gives 0.5, and its own blocksRaycasts replaces
// the inherited one.
void ApplyGroups(const GameObject& go, WalkState& st) {
    for (auto& c : go.Components()) {
        if (!c->HasRole(Component::kRoleCanvasGroup)) continue;
        auto* g = static_cast<CanvasGroup*>(c.get());
        if (g->ignoreParentGroups) {
            st.alpha = g->alpha;
            st.blocksRaycasts = g->blocksRaycasts;
        } else {
            st.alpha *= g->alpha;
            st.blocksRaycasts = st.blocksRaycasts && g->blocksRaycasts;
        }
    }
}

// The first mask component decides: when it is disabled the object does not clip, even with
// another mask after it.
Mask* ActiveMask(const GameObject& go) {
    for (auto& c : go.Components())
        if (c->HasRole(Component::kRoleMask)) {
            auto* m = static_cast<Mask*>(c.get());
            return m->IsEnabled() ? m : nullptr;
        }
    return nullptr;
}

// Intersects the outer clip with the bounding box of the transformed rect, so a turned mask clips
// to its upright box. The y axis is flipped: with a target height of 600, corners between y 100
// and 200 give y0 400 and y1 500. Clips that do not meet give crossed edges, which Empty()
// reports.
Clip Narrow(const Clip& outer, const Matrix4x4& m, const Rect& r, float targetH) {
    Vector3 c[4] = {m.MultiplyPoint3x4({r.XMin(), r.YMin(), 0}), m.MultiplyPoint3x4({r.XMax(), r.YMin(), 0}),
                    m.MultiplyPoint3x4({r.XMax(), r.YMax(), 0}), m.MultiplyPoint3x4({r.XMin(), r.YMax(), 0})};
    Clip out;
    out.on = true;
    out.x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    out.x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    out.y0 = targetH - std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    out.y1 = targetH - std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    if (outer.on) {
        out.x0 = std::max(out.x0, outer.x0);
        out.y0 = std::max(out.y0, outer.y0);
        out.x1 = std::min(out.x1, outer.x1);
        out.y1 = std::min(out.y1, outer.y1);
    }
    return out;
}

void SetClip(SDL_Renderer* r, const Clip& clip) {
    if (!clip.on) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    // Rounded outwards so partly covered pixels stay visible: edges 10.4 and 20.2 give x 10 and
    // width 11. Floor also handles a negative left or top edge, which a plain cast would round
    // inwards.
    SDL_Rect rect{static_cast<int>(std::floor(clip.x0)), static_cast<int>(std::floor(clip.y0)),
                  static_cast<int>(std::ceil(clip.x1) - std::floor(clip.x0)),
                  static_cast<int>(std::ceil(clip.y1) - std::floor(clip.y0))};
    SDL_RenderSetClipRect(r, &rect);
}

// Whether a box of target pixels lies wholly outside the clip as the renderer applies it (its
// rect is rounded outwards), with a pixel to spare for the rounding of the drawn quad.
bool HiddenBy(const Clip& clip, const Clip& box) {
    if (!clip.on) return false;
    return box.x1 < std::floor(clip.x0) - 1.0f || box.x0 > std::ceil(clip.x1) + 1.0f ||
           box.y1 < std::floor(clip.y0) - 1.0f || box.y0 > std::ceil(clip.y1) + 1.0f;
}

// Whether a text's glyphs, which may spill out of its rect, are all hidden by the clip. A wrapped
// line is at most a few glyphs wider than the rect (an unbreakable run, a character that must not
// start the next line); a truncated block is at most one line taller. An overflowing axis is not
// bounded.
bool TextHiddenBy(const Text& text, const Clip& clip, const Clip& box, const Matrix4x4& m,
                  const UIDrawContext& ctx) {
    if (!clip.on) return false;
    if (text.text.empty()) return true;
    // These three values must follow Text::Draw, or the bound would be for glyphs of another size.
    const float unit = std::fabs(m(0, 0)) > 0 ? std::fabs(m(0, 0)) : ctx.scale;
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * ctx.scale)));
    const float k = unit / ctx.scale;
    constexpr float kUnbounded = 1e30f;
    // The room allowed beyond the rect on each side: for 20 pixel glyphs with k 1 it is 60 across,
    // and with a line skip of 24 and spacing 1 it is 48 down.
    float across = text.horizontalOverflow == Text::eHorizontalWrap::Wrap ? 3.0f * static_cast<float>(px) * k
                                                                          : kUnbounded;
    float down = text.verticalOverflow == Text::eVerticalWrap::Truncate
                     ? static_cast<float>(Font::LineSkip(px)) * (1.0f + std::max(text.lineSpacing, 1.0f)) * k
                     : kUnbounded;
    if (m(0, 1) != 0 || m(1, 0) != 0) across = down = std::max(across, down);  // turned: either way
    if (across >= kUnbounded && down >= kUnbounded) return false;
    Clip grown = box;
    grown.x0 -= across;
    grown.x1 += across;
    grown.y0 -= down;
    grown.y1 += down;
    return HiddenBy(clip, grown);
}

bool SameClip(const Clip& a, const Clip& b) {
    return a.on == b.on && (!a.on || (a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1));
}

// Draws the object's own graphics, then its children, so children cover parents and later siblings
// cover earlier ones. `applied` is the clip the renderer holds now; it is shared by reference
// through the whole walk of a canvas.
void DrawNode(GameObject& go, const Matrix4x4& parent, const Rect& parentRect, WalkState st,
              UIDrawContext& ctx, Clip& applied) {
    if (!go.activeInHierarchy()) return;
    const Placed placed = Place(go, parentRect);
    const Matrix4x4 m = parent * placed.local;
    ApplyGroups(go, st);
    // Ends the whole branch, including a group below with ignoreParentGroups. HitNode has no such
    // test, so a fully faded element can still be hit while blocksRaycasts is on.
    if (st.alpha <= 0.0f) return;
    const Rect& rect = placed.rect;
    Mask* mask = ActiveMask(go);
    if (mask) st.clip = Narrow(st.clip, m, rect, ctx.targetHeight);
    if (st.clip.Empty()) return;
    ctx.alpha = st.alpha;
    // A long list under a mask is mostly hidden: what draws only inside its rect is skipped when
    // the clip hides that rect whole.
    bool boxMade = false;
    Clip box;
    for (auto& c : go.Components()) {
        if (!c->HasRole(Component::kRoleGraphic)) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->IsEnabled()) continue;
        // Hides only this object's graphics; its children are still drawn inside the mask.
        if (mask && !mask->showMaskGraphic) continue;
        if (!boxMade && (st.clip.on || s_DrawRecord)) {
            box = Narrow(Clip{}, m, rect, ctx.targetHeight);
            boxMade = true;
        }
        bool hidden = false;
        if (st.clip.on && HiddenBy(st.clip, box)) {
            if (g->DrawsInsideRect())
                hidden = true;
            else if (const auto* text = dynamic_cast<const Text*>(g))
                hidden = TextHiddenBy(*text, st.clip, box, m, ctx);
        }
        if (!hidden) {
            if (!SameClip(applied, st.clip)) {
                SetClip(ctx.renderer, st.clip);
                applied = st.clip;
            }
            ctx.tint = g->stateTint;
            g->Draw(ctx, m, rect);
        }
        if (s_DrawRecord) {
            const Clip seen = Narrow(st.clip, m, rect, ctx.targetHeight);
            const int64_t frame = Time::frameCount();
            // The first draw of a new frame empties the record, so it holds one frame across all
            // canvases. Hidden graphics are recorded too, with a visible rect whose width or
            // height is clamped to zero.
            if (!s_DrawRecord->empty() && s_DrawRecord->back().frame != frame) s_DrawRecord->clear();
            s_DrawRecord->push_back(
                {frame, g, Rect(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0),
                 Rect(seen.x0, seen.y0, std::max(0.0f, seen.x1 - seen.x0), std::max(0.0f, seen.y1 - seen.y0)),
                 st.alpha});
        }
    }
    const Rect childrenRect = ChildrenRect(go, rect);
    for (auto& child : go.Children()) DrawNode(*child, m, childrenRect, st, ctx, applied);
}

// Visits nodes in the order DrawNode paints them and overwrites `hit` on each match, so the last
// match, the topmost one, remains.
void HitNode(GameObject& go, const Matrix4x4& parent, const Rect& parentRect, WalkState st,
             Vector2 canvasPoint, float targetH, GameObject*& hit) {
    if (!go.activeInHierarchy()) return;
    const Placed placed = Place(go, parentRect);
    const Matrix4x4 m = parent * placed.local;
    ApplyGroups(go, st);
    const Rect& rect = placed.rect;
    if (ActiveMask(go)) st.clip = Narrow(st.clip, m, rect, targetH);
    if (!st.clip.Contains(canvasPoint.x, targetH - canvasPoint.y)) return;
    // Off skips only this object's graphics: a group below with ignoreParentGroups can turn
    // raycasts on again, so the children are still visited.
    if (st.blocksRaycasts) {
        Vector3 local;
        bool inverted = false;
        for (auto& c : go.Components()) {
            if (!c->HasRole(Component::kRoleGraphic)) continue;
            auto* g = static_cast<Graphic*>(c.get());
            if (!g->IsEnabled() || !g->raycastTarget) continue;
            if (!inverted) {
                local = m.Inverse().MultiplyPoint3x4(Vector3(canvasPoint.x, canvasPoint.y, 0));
                inverted = true;
            }
            Vector2 lp(local.x, local.y);
            if (rect.Contains(lp) && g->Raycast(lp)) {
                hit = &go;
                break;
            }
        }
    }
    const Rect childrenRect = ChildrenRect(go, rect);
    for (auto& child : go.Children()) HitNode(*child, m, childrenRect, st, canvasPoint, targetH, hit);
}
}  // namespace

void UISystem::RecordDraws(std::vector<DrawnGraphic>* record) {
    s_DrawRecord = record;
}

void UISystem::UpdateLayout() {
    for (Canvas* c : RootCanvases()) {
        // The root rect is set first because the rects below derive from it.
        c->UpdateRoot();
        RunLayouts(*c->gameObject());
    }
}

void UISystem::DrawCanvas(Canvas& canvas, Graphics& graphics, float targetHeight) {
    UIDrawContext ctx;
    ctx.graphics = &graphics;
    ctx.renderer = graphics.Renderer();
    ctx.targetHeight = targetHeight;
    ctx.scale = canvas.scaleFactor();
    WalkState st;
    if (canvas.renderMode == Canvas::eRenderMode::ScreenSpaceCamera && canvas.worldCamera) {
        // Canvas pixels sit inside the camera's viewport.
        Rect pr = canvas.worldCamera->pixelRect();
        // The viewport has y up and the clip y down: a viewport at y 100 and 200 high on a target
        // of 600 gives y0 300 and y1 500.
        st.clip = Clip{true, pr.x, targetHeight - pr.y - pr.height, pr.x + pr.width, targetHeight - pr.y};
        Matrix4x4 offset = Matrix4x4::TRS(Vector3(pr.x, pr.y, 0), Quaternion::identity, Vector3::one);
        Clip applied;
        // Matches the renderer to the fresh `applied`, which says no clip; otherwise DrawNode
        // could skip a needed change.
        SDL_RenderSetClipRect(ctx.renderer, nullptr);
        DrawNode(*canvas.gameObject(), offset, ParentRectOf(*canvas.gameObject()), st, ctx, applied);
    } else {
        Clip applied;
        SDL_RenderSetClipRect(ctx.renderer, nullptr);
        DrawNode(*canvas.gameObject(), Matrix4x4::identity, ParentRectOf(*canvas.gameObject()), st, ctx,
                 applied);
    }
    SDL_RenderSetClipRect(ctx.renderer, nullptr);
}

// Runs no layout of its own, so canvases are drawn as the last UpdateLayout left them. The height
// is that of the camera's texture when it has one, since the y flip depends on the surface drawn
// to.
void UISystem::DrawForCamera(const Camera& camera, Graphics& graphics) {
    const float targetH = camera.targetTexture ? static_cast<float>(camera.targetTexture->GetHeight())
                                               : static_cast<float>(graphics.Height());
    for (Canvas* c : RootCanvases())
        if (c->renderMode == Canvas::eRenderMode::ScreenSpaceCamera && c->worldCamera.Get() == &camera)
            DrawCanvas(*c, graphics, targetH);
}

void UISystem::DrawOverlay(Graphics& graphics) {
    UpdateLayout();
    for (Canvas* c : RootCanvases()) {
        // A camera canvas without its camera shows as an overlay.
        if (c->renderMode == Canvas::eRenderMode::ScreenSpaceCamera && c->worldCamera) continue;
        DrawCanvas(*c, graphics, static_cast<float>(graphics.Height()));
    }
}

GameObject* UISystem::Raycast(Vector2 screen) {
    auto canvases = RootCanvases();
    const float h = static_cast<float>(Screen::height());
    // Backwards through the drawing order, so the canvas on top answers first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        Matrix4x4 base = Matrix4x4::identity;
        WalkState st;
        if (c->renderMode == Canvas::eRenderMode::ScreenSpaceCamera && c->worldCamera) {
            if (c->worldCamera->targetTexture) continue;  // not on the screen
            Rect pr = c->worldCamera->pixelRect();
            base = Matrix4x4::TRS(Vector3(pr.x, pr.y, 0), Quaternion::identity, Vector3::one);
            st.clip = Clip{true, pr.x, h - pr.y - pr.height, pr.x + pr.width, h - pr.y};
        }
        GameObject* hit = nullptr;
        HitNode(*c->gameObject(), base, ParentRectOf(*c->gameObject()), st, screen, h, hit);
        if (hit) return hit;
    }
    return nullptr;
}

void UISystem::OnInput() {
    UpdateLayout();
    if (EventSystem* es = EventSystem::current(); es && es->IsActiveAndEnabled()) es->Process();
}

// ---- Event system ----------------------------------------------------------------------------

template <class Handler>
GameObject* FindHandler(GameObject* go) {
    // Climbs from the hit object to the nearest one with a usable handler, so a label inside a
    // button leads to the button. A disabled Behaviour is passed over and the climb goes on.
    for (; go; go = go->GetParent()) {
        for (auto& c : go->Components()) {
            if (!dynamic_cast<Handler*>(c.get())) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
            return go;
        }
    }
    return nullptr;
}

// The template's body is in this source file, so each handler type that other source files ask for
// needs an instantiation here to link.
template GameObject* FindHandler<IPointerDownHandler>(GameObject*);
template GameObject* FindHandler<IPointerUpHandler>(GameObject*);
template GameObject* FindHandler<IPointerClickHandler>(GameObject*);
template GameObject* FindHandler<IDragHandler>(GameObject*);
template GameObject* FindHandler<IScrollHandler>(GameObject*);

namespace {
// Calls `fn` on every live handler component of `go`; handlers may destroy or add components.
template <class Handler, class Fn>
void Execute(GameObject* go, Fn fn) {
    if (!go) return;
    // The targets are collected first because a handler may change the component list; a Ref to a
    // destroyed component gives null and is skipped. The enabled test is made just before each
    // call, since an earlier handler may have disabled the next.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
        if (dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) continue;
        fn(*dynamic_cast<Handler*>(c));
    }
}
}  // namespace

void EventSystem::OnEnable() {
    s_All.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(s_All, this);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    m_Selected = go;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    if (id < 0 || id >= Input::kMaxPointers) return false;
    return UISystem::Raycast(Input::GetPointer(id).position) != nullptr;
}

void EventSystem::Process() {
    for (int id = 0; id < Input::kMaxPointers; ++id) ProcessPointer(id, m_Pointers[id]);
    Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) {
        PointerEventData d;
        d.position = Input::GetPointer(0).position;
        GameObject* target = FindHandler<IScrollHandler>(UISystem::Raycast(d.position));
        // Wheel steps of 20 layout pixels, as a list scrolls by a line.
        Execute<IScrollHandler>(
            target, [&](IScrollHandler& h) { h.OnScroll(d, Vector2(wheel.x * 20, wheel.y * 20)); });
    }
}

void EventSystem::ProcessPointer(int id, PointerState& s) {
    const Input::Pointer& p = Input::GetPointer(id);
    if (!p.down && !p.pressed && !p.released) return;
    // A press claimed here is kept from the UI until the pointer is no longer down, the release
    // included, so no stray click follows.
    if (p.pressed && s_PressClaim && s_PressClaim(p.position)) s.claimed = true;
    if (s.claimed) {
        if (!p.down) s.claimed = false;
        return;
    }
    // Kept between frames: the press fields set on one frame are read by the drag and release
    // steps of later ones.
    PointerEventData& d = s.data;
    d.pointerId = id;
    d.position = p.position;
    d.delta = Vector2(p.position.x - p.previous.x, p.position.y - p.previous.y);
    d.used = false;

    if (p.pressed) {
        GameObject* hit = UISystem::Raycast(p.position);
        d.pressPosition = p.position;
        d.pressTime = Time::unscaledTime();
        d.eligibleForClick = true;
        d.dragging = false;
        d.pointerEnter = hit;
        s.rawPress = hit;
        GameObject* down = FindHandler<IPointerDownHandler>(hit);
        GameObject* click = FindHandler<IPointerClickHandler>(hit);
        s.clickTarget = click;
        // Without a pointer-down handler the click handler's object counts as pressed. A press on
        // nothing makes it null, which also clears the selection below.
        s.press = down ? down : click;
        m_Selected = s.press.Get();
        d.pointerPress = s.press.Get();
        if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        GameObject* drag = FindHandler<IDragHandler>(hit);
        s.dragTarget = drag;
        if (drag)
            Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }

    // The release frame counts as well, so the last movement can still start or move a drag.
    if (p.down || p.released) {
        if (!d.dragging && s.dragTarget) {
            float dx = p.position.x - d.pressPosition.x, dy = p.position.y - d.pressPosition.y;
            float threshold = static_cast<float>(pixelDragThreshold);
            // Squared lengths avoid a root: with a threshold of 10, a move of 6 and 8 gives 100
            // and starts the drag. The second test keeps a threshold of 0 from starting one
            // without movement.
            if (dx * dx + dy * dy >= threshold * threshold && (dx != 0 || dy != 0)) {
                d.dragging = true;
                Execute<IBeginDragHandler>(s.dragTarget.Get(),
                                           [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
                // A button in a scrolling list loses its press here. When one object takes both
                // press and drag, it keeps the press, and a release over it can still click.
                if (s.press.Get() != s.dragTarget.Get()) {
                    // The drag takes the pointer: the pressed element is released without a click.
                    d.pointerPress = s.press.Get();
                    Execute<IPointerUpHandler>(s.press.Get(),
                                               [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                    d.eligibleForClick = false;
                    s.press = nullptr;
                    s.clickTarget = nullptr;
                }
            }
        }
        if (d.dragging && s.dragTarget && (d.delta.x != 0 || d.delta.y != 0))
            Execute<IDragHandler>(s.dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }

    if (p.released) {
        GameObject* hit = UISystem::Raycast(p.position);
        d.pointerEnter = hit;
        d.pointerPress = s.press.Get();
        // Sent to the pressed object wherever the pointer now is, so it does not stay pressed.
        if (GameObject* press = s.press.Get())
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        GameObject* click = FindHandler<IPointerClickHandler>(hit);
        // A click needs the same handler object at press and release, so sliding off a button
        // before letting go cancels it.
        if (d.eligibleForClick && s.clickTarget && click == s.clickTarget.Get()) {
            ++d.clickCount;
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
        if (d.dragging && s.dragTarget)
            Execute<IEndDragHandler>(s.dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        d.dragging = false;
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        s.press = nullptr;
        s.clickTarget = nullptr;
        s.dragTarget = nullptr;
        s.rawPress = nullptr;
    }
}

}  // namespace engine
