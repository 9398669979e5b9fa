/*
 * Plays the states of an AnimatorController on a GameObject and its descendants. Each layer keeps
 * a current state and, during a cross-fade, a next one. UpdateAll calls Advance on the enabled
 * animators, which moves the times, fires events, picks transitions by the parameters and then has
 * Apply write the blended pose. Parameters are held as floats in the controller's order, so both
 * lists must match by index. Event receivers and exit listeners run in the middle of this work and
 * may destroy the animator or change its controller, which is why several steps check again after
 * a call.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
using C = AnimatorController;

// Counts whole passes too: 5 seconds in a 2 second state give 2.5. A state without length counts
// as finished at once, so an exit time of up to 1 is reached immediately.
float Normalized(const C::State& s, float time) {
    return s.length > 0 ? time / s.length : 1.0f;
}

// The time within the clip for sampling: loops wrap, others hold their last pose.
float ClipTime(const C::State& s, float time) {
    // Also keeps fmod from dividing by zero. With a length of 2, time 5 gives 1 in a loop and 2
    // otherwise; a negative time gives 0.
    if (s.length <= 0) return 0;
    if (s.loop) return std::fmod(std::max(time, 0.0f), s.length);
    return std::clamp(time, 0.0f, s.length);
}

// Identifies one animated property of one object, so that states and layers driving the same
// property add up in one entry. The order by pointer serves only the map.
struct Key {
    const GameObject* target;
    std::string property;
    bool operator<(const Key& o) const {
        return target != o.target ? target < o.target : property < o.property;
    }
};

// Adds value times weight and the weight itself for each curve; Apply divides the two sums
// afterwards. A curve whose path finds no object is skipped and adds nothing.
void Sample(const GameObject& root, const C::State& s, float time, float weight, std::map<Key, float>& values,
            std::map<Key, float>& weights) {
    float t = ClipTime(s, time);
    for (const auto& curve : s.curves) {
        const GameObject* target = &root;
        if (!curve.path.empty()) {
            Transform* tr = root.transform()->Find(curve.path);
            if (!tr) continue;
            target = tr->gameObject();
        }
        Key k{target, curve.property};
        values[k] += curve.Evaluate(t) * weight;
        weights[k] += weight;
    }
}

// Writes one value to the property named by the string. The exact length tests ensure that the
// axis or channel letter read by index exists. Names that match no branch are ignored.
void SetProperty(GameObject& go, const std::string& p, float v) {
    Transform* t = go.transform();
    // Starts from the current vector and replaces one component, so the other two axes keep their
    // values.
    auto axis = [&](char a, Vector3 vec) {
        if (a == 'x') vec.x = v;
        if (a == 'y') vec.y = v;
        if (a == 'z') vec.z = v;
        return vec;
    };
    if (p.size() == 10 && p.starts_with("position.")) {
        t->SetLocalPosition(axis(p[9], t->localPosition()));
    } else if (p.size() == 10 && p.starts_with("rotation.")) {
        t->SetLocalEulerAngles(axis(p[9], t->localEulerAngles()));
    } else if (p.size() == 7 && p.starts_with("scale.")) {
        t->SetLocalScale(axis(p[6], t->localScale()));
    } else if (p.size() == 7 && p.starts_with("color.")) {
        if (auto* g = go.GetComponent<Graphic>()) {
            if (p[6] == 'r') g->color.r = v;
            if (p[6] == 'g') g->color.g = v;
            if (p[6] == 'b') g->color.b = v;
            if (p[6] == 'a') g->color.a = v;
        }
    } else if (p == "alpha") {
        if (auto* cg = go.GetComponent<CanvasGroup>())
            cg->alpha = v;
        else if (auto* g = go.GetComponent<Graphic>())
            g->color.a = v;
    } else if (p == "active") {
        // The animated value is a float, possibly a blend of two states, so one half is the limit
        // between off and on.
        go.SetActive(v >= 0.5f);
    }
}
}  // namespace

// Copies the settings but not the running state; Awake builds parameters and layers for the copy
// through Reset.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      runtimeAnimatorController(other.runtimeAnimatorController),
      speed(other.speed),
      updateMode(other.updateMode) {}

// Computes the standard CRC-32 of the bytes, bit by bit. The result depends on upper and lower
// case, is negative when the top bit is set, and is 0 for empty text.
int Animator::StringToHash(std::string_view text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        // The subtraction makes a mask from the lowest bit: all ones when it is 1, zero when it is
        // 0, so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

void Animator::Awake() {
    Reset();
}

// s_All holds plain pointers, so an animator must be listed only between OnEnable and OnDisable.
void Animator::OnEnable() {
    s_All.push_back(this);
}

void Animator::OnDisable() {
    std::erase(s_All, this);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    runtimeAnimatorController = std::move(controller);
    Reset();
}

// Returns parameters and layers to the controller's defaults, one entry for each of its own in the
// same order. Without a controller both lists stay empty.
void Animator::Reset() {
    m_Params.clear();
    m_Layers.clear();
    if (!runtimeAnimatorController) return;
    for (auto& p : runtimeAnimatorController->parameters) m_Params.push_back(p.defaultValue);
    for (auto& l : runtimeAnimatorController->layers) {
        LayerState ls;
        ls.state = l.defaultState;
        m_Layers.push_back(ls);
    }
}

// Gives -1 for an unknown name or a missing controller. The setters then do nothing and the
// getters return false or zero. The size test covers a controller with more parameters than the
// values held here.
int Animator::ParamIndex(std::string_view name) const {
    if (!runtimeAnimatorController) return -1;
    auto& ps = runtimeAnimatorController->parameters;
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].name == name && i < m_Params.size()) return static_cast<int>(i);
    return -1;
}

// The trigger stays set until a transition that tests it starts or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParamIndex(name); i >= 0) m_Params[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParamIndex(name); i >= 0) m_Params[static_cast<size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParamIndex(name); i >= 0) m_Params[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
// Kept as a float, so whole numbers are exact only up to 16777216 in size.
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParamIndex(name); i >= 0) m_Params[static_cast<size_t>(i)] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParamIndex(name); i >= 0) m_Params[static_cast<size_t>(i)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParamIndex(name);
    return i >= 0 && m_Params[static_cast<size_t>(i)] != 0;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParamIndex(name);
    // The cast cuts off the fraction: a parameter set to 2.9 as a float reads as 2.
    return i >= 0 ? static_cast<int>(m_Params[static_cast<size_t>(i)]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParamIndex(name);
    return i >= 0 ? m_Params[static_cast<size_t>(i)] : 0.0f;
}

int Animator::layerCount() const {
    return static_cast<int>(m_Layers.size());
}

bool Animator::HasState(std::string_view name, int layer) const {
    if (!runtimeAnimatorController || layer < 0 || layer >= layerCount()) return false;
    return runtimeAnimatorController->layers[static_cast<size_t>(layer)].Find(name) >= 0;
}

// Switches at once, without a blend, and drops a transition under way. A negative layer means the
// first layer that has the state. Returns false when no layer searched has it.
bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!runtimeAnimatorController) return false;
    if (m_Layers.empty()) Reset();
    auto controller = runtimeAnimatorController;  // kept alive through the exit listeners
    auto& layers = controller->layers;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layer >= 0 && static_cast<size_t>(layer) != i) continue;
        int s = layers[i].Find(state);
        if (s < 0) continue;
        Left(i, m_Layers[i].state);
        // The exit listener may have set another controller, for which the index found above would
        // mean nothing.
        if (runtimeAnimatorController != controller || i >= m_Layers.size()) return false;
        LayerState& ls = m_Layers[i];
        ls.state = s;
        // The start is a fraction of the length: 0.5 in a 3 second state begins at 1.5 seconds.
        ls.time = normalizedTime * layers[i].states[static_cast<size_t>(s)].length;
        // Marks the start time as not yet passed, so the next Advance also fires an event lying
        // exactly on it.
        ls.fresh = true;
        ls.next = -1;
        // Shows the new pose now, without waiting for the next Advance.
        Apply();
        return true;
    }
    return false;
}

// During a cross-fade this still describes the state being left. An invalid layer or a missing
// controller gives a default info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!runtimeAnimatorController || layer < 0 || layer >= layerCount()) return info;
    const LayerState& ls = m_Layers[static_cast<size_t>(layer)];
    const C::State& s =
        runtimeAnimatorController->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    info.name = s.name;
    info.tag = s.tag;
    info.nameHash = StringToHash(s.name);
    info.tagHash = StringToHash(s.tag);
    info.normalizedTime = Normalized(s, ls.time);
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!runtimeAnimatorController || layer < 0 || layer >= layerCount()) return info;
    const LayerState& ls = m_Layers[static_cast<size_t>(layer)];
    // Outside a cross-fade there is no next state, and the default info is returned.
    if (ls.next < 0) return info;
    const C::State& s =
        runtimeAnimatorController->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.next)];
    info.name = s.name;
    info.tag = s.tag;
    info.nameHash = StringToHash(s.name);
    info.tagHash = StringToHash(s.tag);
    info.normalizedTime = Normalized(s, ls.nextTime);
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

std::string Animator::GetCurrentStateName(int layer) const {
    return GetCurrentAnimatorStateInfo(layer).name;
}
float Animator::GetNormalizedTime(int layer) const {
    return GetCurrentAnimatorStateInfo(layer).normalizedTime;
}
bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && m_Layers[static_cast<size_t>(layer)].next >= 0;
}

// All conditions must hold, so an empty list counts as met; the caller decides whether that is
// enough. A condition on an unknown parameter fails.
bool Animator::ConditionsMet(const C::Transition& t) const {
    for (auto& c : t.conditions) {
        int i = ParamIndex(c.parameter);
        if (i < 0) return false;
        float v = m_Params[static_cast<size_t>(i)];
        bool ok = false;
        switch (c.mode) {
            case C::eConditionMode::If:
                ok = v != 0;
                break;
            case C::eConditionMode::IfNot:
                ok = v == 0;
                break;
            case C::eConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case C::eConditionMode::Less:
                ok = v < c.threshold;
                break;
            case C::eConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case C::eConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Only parameters of type Trigger are reset. A bool in the same transition keeps its value and can
// start further ones.
void Animator::ConsumeTriggers(const C::Transition& t) {
    for (auto& c : t.conditions) {
        int i = ParamIndex(c.parameter);
        if (i >= 0 &&
            runtimeAnimatorController->parameters[static_cast<size_t>(i)].type == C::eParameterType::Trigger)
            m_Params[static_cast<size_t>(i)] = 0;
    }
}

// Collects the events between from and to before calling a receiver. An event at from belongs to
// the previous step, unless includeFrom says that there was none. Time running backwards fires
// nothing.
void Animator::Fire(const C::State& state, float from, float to, bool includeFrom) {
    if (state.events.empty() || to < from) return;
    std::vector<const C::Event*> due;
    if (state.loop && state.length > 0) {
        // Each pass of the loop fires its events again.
        float base = std::floor(from / state.length) * state.length;
        for (float cycle = base; cycle <= to; cycle += state.length) {
            for (auto& e : state.events) {
                float at = cycle + e.time;
                if ((at > from || (includeFrom && at >= from)) && at <= to) due.push_back(&e);
            }
        }
    } else {
        for (auto& e : state.events)
            if ((e.time > from || (includeFrom && e.time >= from)) && e.time <= to) due.push_back(&e);
    }
    if (due.empty()) return;
    Ref<GameObject> self(gameObject());
    for (const C::Event* e : due) {
        if (!self) return;
        // Receivers are gathered as references first, because a call may remove components and so
        // change the list being walked.
        std::vector<Ref<Component>> receivers;
        for (auto& c : self->Components())
            if (dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
        for (auto& r : receivers)
            if (Component* c = r.Get()) dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(*e);
    }
}

// With no duration it switches immediately; otherwise it only sets up the next state, and Advance
// carries out the blend. The offset is a fraction of the target's length: 0.25 of 4 seconds starts
// at 1 second.
void Animator::StartTransition(size_t layer, const C::Transition& t) {
    LayerState& ls = m_Layers[layer];
    const C::State& to = runtimeAnimatorController->layers[layer].states[static_cast<size_t>(t.toIndex)];
    ConsumeTriggers(t);
    if (t.duration <= 0) {
        Left(layer, ls.state);
        ls.state = t.toIndex;
        ls.time = t.offset * to.length;
        ls.fresh = true;
        ls.next = -1;
        return;
    }
    ls.next = t.toIndex;
    ls.nextTime = t.offset * to.length;
    ls.transitionTime = 0;
    ls.transitionDuration = t.duration;
}

// First moves every layer and notes which transitions are due, then starts them. A trigger is
// therefore still set while later layers are tested, so one trigger can start a transition in
// several layers.
void Animator::Advance(float seconds) {
    if (!runtimeAnimatorController) return;
    if (m_Layers.empty()) Reset();
    const float dt = seconds * speed;
    Ref<Animator> self(this);
    std::vector<std::pair<size_t, const C::Transition*>> starting;
    for (size_t li = 0; li < m_Layers.size(); ++li) {
        const C::Layer& layer = runtimeAnimatorController->layers[li];
        LayerState& ls = m_Layers[li];
        const C::State& cur = layer.states[static_cast<size_t>(ls.state)];
        float before = ls.time;
        bool includeFrom = ls.fresh;
        ls.fresh = false;
        ls.time += dt * cur.speed;
        Fire(cur, before, ls.time, includeFrom);
        if (!self) return;
        if (ls.next >= 0) {
            const C::State& nx = layer.states[static_cast<size_t>(ls.next)];
            float nb = ls.nextTime;
            // Both states run during the blend, each at its own speed, while the blend itself
            // follows only the animator's speed.
            ls.nextTime += dt * nx.speed;
            Fire(nx, nb, ls.nextTime, ls.transitionTime == 0);
            if (!self) return;
            ls.transitionTime += dt;
            if (ls.transitionTime >= ls.transitionDuration) {
                int from = ls.state;
                ls.state = ls.next;
                // The next state goes on from the time it reached in the blend and does not start
                // over.
                ls.time = ls.nextTime;
                ls.next = -1;
                Left(li, from);
                if (!self || li >= m_Layers.size()) return;
            }
            // A layer in a cross-fade tests no transitions, so a blend runs to its end unless Play
            // or a Reset replaces it.
            continue;
        }
        // Any-state transitions first, then the state's own, first match wins.
        const float nBefore = Normalized(cur, before), nNow = Normalized(cur, ls.time);
        auto ready = [&](const C::Transition& t) {
            if (!ConditionsMet(t)) return false;
            // Without an exit time at least one condition is required; otherwise the transition
            // would start at once.
            if (!t.hasExitTime) return !t.conditions.empty();
            if (cur.loop && t.exitTime < 1.0f) {
                // Reached once per loop at the fraction.
                float f0 = nBefore - std::floor(nBefore), whole = std::floor(nNow) - std::floor(nBefore);
                float f1 = nNow - std::floor(nNow);
                // With exit time 0.75, a step from 0.7 to 0.8 crosses it. From 0.9 to 1.1 does
                // not, as the point was passed earlier, but 0.7 to 1.1 does, because the step
                // began before it.
                return whole > 0 ? (f0 < t.exitTime || f1 >= t.exitTime)
                                 : (f0 < t.exitTime && f1 >= t.exitTime);
            }
            // For a loop this applies to exit times from 1 on and counts passes: 2.5 means after
            // two and a half.
            return nNow >= t.exitTime;
        };
        const C::Transition* chosen = nullptr;
        // The target must differ from the current state, or a condition that stays true would
        // restart that state again and again.
        for (auto& t : layer.anyStateTransitions)
            if (t.toIndex != ls.state && ready(t)) {
                chosen = &t;
                break;
            }
        if (!chosen)
            for (auto& t : cur.transitions)
                if (ready(t)) {
                    chosen = &t;
                    break;
                }
        if (chosen) starting.emplace_back(li, chosen);
    }
    // The pose of the frame the states reached comes first, so a state left at its end shows
    // its last pose before the next one takes over.
    Apply();
    if (starting.empty()) return;
    auto controller = runtimeAnimatorController;  // kept alive through the listeners
    for (auto& [li, t] : starting) {
        // The noted transitions belong to the old controller and must not be started on a new one.
        if (!self || runtimeAnimatorController != controller) return;
        StartTransition(li, *t);
    }
    // Writes only what the states now current or fading in animate; a property that only the left
    // state drives keeps its value from the first Apply.
    if (self) Apply();
}

// Reports a state as left by its name. An index that doesn't fit the controller is ignored.
void Animator::Left(size_t layer, int state) {
    if (!runtimeAnimatorController || layer >= runtimeAnimatorController->layers.size() || state < 0) return;
    const auto& states = runtimeAnimatorController->layers[layer].states;
    if (static_cast<size_t>(state) >= states.size()) return;
    std::string name = states[static_cast<size_t>(state)].name;  // the controller may change in a listener
    onStateExit.Invoke(name);
}

// Each layer adds a total weight of 1, shared between its current and next state while it fades.
// No layer has priority: two layers with 10 and 20 for one property give 15.
void Animator::Apply() {
    if (!runtimeAnimatorController || !gameObject()) return;
    std::map<Key, float> values, weights;
    for (size_t li = 0; li < m_Layers.size(); ++li) {
        const C::Layer& layer = runtimeAnimatorController->layers[li];
        const LayerState& ls = m_Layers[li];
        float w = ls.next >= 0 && ls.transitionDuration > 0
                      ? std::clamp(ls.transitionTime / ls.transitionDuration, 0.0f, 1.0f)
                      : 0.0f;
        Sample(*gameObject(), layer.states[static_cast<size_t>(ls.state)], ls.time, 1.0f - w, values,
               weights);
        if (ls.next >= 0)
            Sample(*gameObject(), layer.states[static_cast<size_t>(ls.next)], ls.nextTime, w, values,
                   weights);
    }
    for (auto& [key, v] : values) {
        // Dividing by the weight gives an average: 10 at 0.75 and 20 at 0.25 give 12.5. A property
        // that only one state drives keeps its full value, and one without weight is left
        // untouched.
        float w = weights[key];
        if (w <= 0) continue;
        SetProperty(const_cast<GameObject&>(*key.target), key.property, v / w);
    }
}

// Works on a copy of the list, because events can enable, disable or destroy animators during the
// pass. One enabled meanwhile is first advanced in the next pass; one destroyed or disabled is
// skipped.
void Animator::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    std::vector<Ref<Animator>> all(s_All.begin(), s_All.end());
    for (auto& ref : all) {
        Animator* a = ref.Get();
        if (!a || a->IsDestroyRequested() || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->updateMode == eUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
    }
}

}  // namespace engine
