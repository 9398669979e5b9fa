/*
 * Animates object positions, scales and alphas, or plain numbers, over time. Each factory method
 * packs its work into closures inside a Running record, adds it to one shared list and returns a
 * handle holding its id. UpdateAll then counts down the delay, captures the start value, applies
 * the eased progress and runs the completion callback. Ended tweens are only marked dead and are
 * erased at the end of UpdateAll. Since callbacks may add tweens and so move the list, code here
 * holds on to ids or indices instead of references across them.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Maps progress to an eased fraction. The input is clamped to 0..1, but the result may leave that
// range.
float Ease(eEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = 3.14159265358979f;
    switch (ease) {
        case eEase::Linear:
            return t;
        case eEase::InQuad:
            return t * t;
        case eEase::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case eEase::InOutQuad:
            // The in-out curves join two halves at t = 0.5; here both formulas give 0.5 there, so
            // there is no jump.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case eEase::InCubic:
            return t * t * t;
        case eEase::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case eEase::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case eEase::InSine:
            return 1 - std::cos(t * pi / 2);
        case eEase::OutSine:
            return std::sin(t * pi / 2);
        case eEase::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        // Overshoots before settling: t = 0.5 already gives about 1.088, so a tweened value passes
        // its target and comes back.
        case eEase::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        // Four parabola pieces that meet at 1. Each later branch shifts `t` to the middle of its
        // own piece, where the curve dips to 0.75, 0.9375 and 0.984375 in turn.
        case eEase::OutBounce: {
            const float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) return t -= 1.5f / d1, n1 * t * t + 0.75f;
            if (t < 2.5f / d1) return t -= 2.25f / d1, n1 * t * t + 0.9375f;
            return t -= 2.625f / d1, n1 * t * t + 0.984375f;
        }
    }
    // Reached only by a value with no case above, which is then treated as linear.
    return t;
}

namespace {
struct Running {
    uint64_t id = 0;
    Ref<GameObject> target;
    // Tells a tween that never had a target from one whose target has gone; only the latter is
    // dropped by UpdateAll.
    bool hasTarget = false;
    float duration = 0;
    float elapsed = 0;
    float delay = 0;
    eEase ease = eEase::Linear;
    bool ignoreTimeScale = false;
    bool started = false;
    std::function<void()> begin;  // reads the start value when the tween starts
    std::function<void(float)> apply;
    std::function<void()> complete;
    bool dead = false;
};

std::vector<Running>& List() {
    static std::vector<Running> list;
    return list;
}
// Ids count up from 1 and aren't reused, so an old handle can't reach a newer tween.
uint64_t& NextId() {
    static uint64_t id = 1;
    return id;
}

// Skips dead entries, so calls through the handle of an ended tween do nothing. The pointer lasts
// only until the list grows or is erased from.
Running* FindRunning(uint64_t id) {
    for (auto& r : List())
        if (r.id == id && !r.dead) return &r;
    return nullptr;
}

Tween::Handle Add(Running r) {
    r.id = NextId()++;
    List().push_back(std::move(r));
    return Tween::Handle{List().back().id};
}

// The first component found wins: canvas group, then graphic, then sprite. The pointer leads into
// that component, so callers look it up afresh for each use.
float* AlphaOf(GameObject* go) {
    if (auto* cg = go->GetComponent<CanvasGroup>()) return &cg->alpha;
    if (auto* g = go->GetComponent<Graphic>()) return &g->color.a;
    if (auto* s = go->GetComponent<SpriteRenderer>()) return &s->color.a;
    return nullptr;
}

void Finish(Running& r) {
    // Marked dead before the callback runs, so that a Stop from inside it finds nothing and can't
    // complete the tween twice. The callback is moved out first because the record may move while
    // it runs.
    r.dead = true;
    auto done = std::move(r.complete);
    if (done) done();  // may add tweens: `r` is not used after this
}
}  // namespace

Tween::Handle& Tween::Handle::OnComplete(std::function<void()> fn) {
    if (Running* r = FindRunning(id)) r->complete = std::move(fn);
    return *this;
}
// Also works on a tween already under way, which then holds its current value until the delay has
// passed.
Tween::Handle& Tween::Handle::SetDelay(float seconds) {
    if (Running* r = FindRunning(id)) r->delay = std::max(0.0f, seconds);
    return *this;
}
Tween::Handle& Tween::Handle::SetEase(eEase ease) {
    if (Running* r = FindRunning(id)) r->ease = ease;
    return *this;
}
Tween::Handle& Tween::Handle::SetIgnoreTimeScale(bool ignore) {
    if (Running* r = FindRunning(id)) r->ignoreTimeScale = ignore;
    return *this;
}

Tween::Handle Tween::Move(GameObject* target, Vector3 to, float duration, eEase ease, bool local) {
    if (!target) return {};
    Running r;
    r.target = target;
    r.hasTarget = true;
    r.duration = duration;
    r.ease = ease;
    // Shared by both closures: begin writes the start value and apply reads it. UpdateAll calls a
    // copy of apply, and the shared pointer lets that copy see the same value.
    auto from = std::make_shared<Vector3>();
    Ref<GameObject> ref(target);
    // Runs when the delay is over, not when the tween is created, so the move starts from wherever
    // the object is by then.
    r.begin = [ref, from, local] {
        if (auto* go = ref.Get())
            *from = local ? go->transform()->localPosition() : go->transform()->position();
    };
    r.apply = [ref, from, to, local](float t) {
        auto* go = ref.Get();
        if (!go) return;
        Vector3 p = *from + (to - *from) * t;
        if (local)
            go->transform()->SetLocalPosition(p);
        else
            go->transform()->SetPosition(p);
    };
    return Add(std::move(r));
}

Tween::Handle Tween::Scale(GameObject* target, Vector3 to, float duration, eEase ease) {
    if (!target) return {};
    Running r;
    r.target = target;
    r.hasTarget = true;
    r.duration = duration;
    r.ease = ease;
    auto from = std::make_shared<Vector3>();
    Ref<GameObject> ref(target);
    r.begin = [ref, from] {
        if (auto* go = ref.Get()) *from = go->transform()->localScale();
    };
    r.apply = [ref, from, to](float t) {
        if (auto* go = ref.Get()) go->transform()->SetLocalScale(*from + (to - *from) * t);
    };
    return Add(std::move(r));
}

Tween::Handle Tween::Fade(GameObject* target, float to, float duration, eEase ease) {
    if (!target) return {};
    Running r;
    r.target = target;
    r.hasTarget = true;
    r.duration = duration;
    r.ease = ease;
    // The start alpha stays 1 if begin finds no component with an alpha.
    auto from = std::make_shared<float>(1.0f);
    Ref<GameObject> ref(target);
    r.begin = [ref, from] {
        if (auto* go = ref.Get())
            if (float* a = AlphaOf(go)) *from = *a;
    };
    r.apply = [ref, from, to](float t) {
        if (auto* go = ref.Get())
            if (float* a = AlphaOf(go)) *a = *from + (to - *from) * t;
    };
    return Add(std::move(r));
}

// Has no begin step, as the start is given. The target is optional and merely ties the tween's
// life to an object.
Tween::Handle Tween::Value(float from, float to, float duration, std::function<void(float)> update,
                           eEase ease, GameObject* target) {
    Running r;
    r.target = target;
    r.hasTarget = target != nullptr;
    r.duration = duration;
    r.ease = ease;
    r.apply = [from, to, update = std::move(update)](float t) {
        if (update) update(from + (to - from) * t);
    };
    return Add(std::move(r));
}

// Without `complete` the tween halts at its present value and its callback never runs. With it,
// the end value is applied and the callback runs before this returns.
void Tween::Stop(Handle handle, bool complete) {
    Running* r = FindRunning(handle.id);
    if (!r) return;
    if (!complete) {
        r->dead = true;
        return;
    }
    // A tween stopped before its first update hasn't read its start value yet, and apply computes
    // from it.
    if (!r->started && r->begin) r->begin();
    if (r->apply) r->apply(Ease(r->ease, 1.0f));
    Finish(*r);
}

void Tween::StopAll(GameObject* target, bool complete) {
    // Ids are gathered first because completion callbacks can change the list. One that has died
    // by the time its turn comes is ignored by Stop.
    std::vector<uint64_t> ids;
    for (auto& r : List())
        if (!r.dead && r.hasTarget && r.target.Get() == target) ids.push_back(r.id);
    for (uint64_t id : ids) Stop(Handle{id}, complete);
}

bool Tween::IsRunning(Handle handle) {
    return FindRunning(handle.id) != nullptr;
}

size_t Tween::RunningCount() {
    return static_cast<size_t>(
        std::count_if(List().begin(), List().end(), [](const Running& r) { return !r.dead; }));
}

void Tween::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    auto& list = List();
    // Tweens added by callbacks during this pass lie beyond `n` and get their first step in the
    // next call.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (list[i].dead) continue;
        // A tween whose target is gone ends without its completion callback.
        if (list[i].hasTarget && !list[i].target) {
            list[i].dead = true;
            continue;
        }
        float dt = list[i].ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        if (list[i].delay > 0) {
            list[i].delay -= dt;
            if (list[i].delay > 0) continue;
            // The part of the step beyond the delay counts as play time: with 0.1 s of delay left,
            // a 0.25 s step advances the tween by 0.15 s.
            dt = -list[i].delay;
            list[i].delay = 0;
        }
        if (!list[i].started) {
            list[i].started = true;
            if (list[i].begin) list[i].begin();
        }
        list[i].elapsed += dt;
        // A duration of zero or less finishes on the first update after the delay.
        float t = list[i].duration > 0 ? list[i].elapsed / list[i].duration : 1.0f;
        if (list[i].apply) {
            // Held by copy: an update that starts tweens may move the list.
            auto apply = list[i].apply;
            apply(Ease(list[i].ease, std::min(t, 1.0f)));
        }
        // The update function may have stopped its own tween; without the dead check its
        // completion callback would run all the same.
        if (t >= 1.0f && !list[i].dead) Finish(list[i]);
    }
    // Erasing waits until the loop is over, since removing entries earlier would shift the indices
    // it uses.
    std::erase_if(list, [](const Running& r) { return r.dead; });
}

// Drops all tweens where they stand, with no end values applied and no callbacks run.
void Tween::Clear() {
    List().clear();
}

}  // namespace engine
