/*
 * Turns JSON into shared AnimatorController objects and samples their curves. Load looks a path up
 * in its cache, and on a miss parses the text and hands it to FromJson, which reads parameters and
 * layers through small typed getters. Each layer's transitions are linked to state indices once
 * its states are all read, so a controller that comes back has every transition target resolved.
 * Structural errors stop the read with a message, while a missing or mistyped optional value takes
 * its default. Holders of a cached controller share one object, so changing it affects them all.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Like the other getters below, treats a value of the wrong type as if the key were absent, so the
// caller sees only the fallback.
std::string Str(const JsonNode& n, const char* key, std::string fallback = {}) {
    auto it = n.find(key);
    return it != n.end() && it->is_string() ? it->get<std::string>() : fallback;
}
float Num(const JsonNode& n, const char* key, float fallback) {
    auto it = n.find(key);
    return it != n.end() && it->is_number() ? it->get<float>() : fallback;
}
bool Flag(const JsonNode& n, const char* key, bool fallback) {
    auto it = n.find(key);
    return it != n.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
// The pointer refers into `n`, so it is good only while that node lives; null means no array under
// the key.
const JsonNode* List(const JsonNode& n, const char* key) {
    auto it = n.find(key);
    return it != n.end() && it->is_array() ? &*it : nullptr;
}

// Fills `out` except for toIndex, which has to wait until the layer's states are known. On failure
// the comma expressions store the message in `error` and then return false, leaving `out` partly
// filled.
bool ReadTransition(const JsonNode& t, AnimatorController::Transition& out, std::string& error) {
    if (!t.is_object()) return error = "a transition is not an object", false;
    out.to = Str(t, "to");
    if (out.to.empty()) return error = "a transition has no \"to\"", false;
    out.hasExitTime = Flag(t, "hasExitTime", false);
    out.exitTime = Num(t, "exitTime", 1.0f);
    // A negative duration becomes 0, while exitTime and offset are kept as given.
    out.duration = std::max(0.0f, Num(t, "duration", 0.0f));
    out.offset = Num(t, "offset", 0.0f);
    if (const JsonNode* cs = List(t, "conditions")) {
        for (auto& c : *cs) {
            AnimatorController::Condition cond;
            cond.parameter = Str(c, "parameter");
            std::string mode = Str(c, "mode", "if");
            using M = AnimatorController::eConditionMode;
            if (mode == "if")
                cond.mode = M::If;
            else if (mode == "ifNot")
                cond.mode = M::IfNot;
            else if (mode == "greater")
                cond.mode = M::Greater;
            else if (mode == "less")
                cond.mode = M::Less;
            else if (mode == "equals")
                cond.mode = M::Equals;
            else if (mode == "notEqual")
                cond.mode = M::NotEqual;
            else
                return error = "unknown condition mode " + mode, false;
            // An unrecognised mode has already failed the whole controller; a missing threshold
            // merely reads as 0.
            cond.threshold = Num(c, "threshold", 0.0f);
            out.conditions.push_back(std::move(cond));
        }
    }
    return true;
}
}  // namespace

// Needs keys sorted by time, which FromJson ensures. Outside the keyed range the nearest end value
// holds, and with no keys the result is 0.
float AnimatorController::Curve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    // The first key later than `t`. The two end checks above mean it is neither the first key nor
    // end(), so the key before it exists. With keys (0, 0.8) and (0.5, 1), t = 0.25 gives 0.8 +
    // 0.2 * 0.25 / 0.5 = 0.9.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    const auto& b = *it;
    const auto& a = *(it - 1);
    float span = b.first - a.first;
    return span > 0 ? a.second + (b.second - a.second) * (t - a.first) / span : b.second;
}

// A linear search where the first match wins, so a later state with a repeated name can't be found
// by name. Returns -1 when there is none.
int AnimatorController::Layer::Find(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

Result<std::shared_ptr<AnimatorController>> AnimatorController::FromJson(const JsonNode& node,
                                                                         std::string name) {
    using Read = Result<std::shared_ptr<AnimatorController>>;
    // Puts the controller's name in front of each message, which is why `name` is copied, not
    // moved, into the controller below.
    auto fail = [&](const std::string& why) {
        return Read::Fail("animator controller " + name + ": " + why);
    };
    if (!node.is_object()) return fail("not a JSON object");
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    if (const JsonNode* ps = List(node, "parameters")) {
        for (auto& p : *ps) {
            Parameter param;
            param.name = Str(p, "name");
            std::string type = Str(p, "type", "float");
            if (type == "float")
                param.type = eParameterType::Float;
            else if (type == "int")
                param.type = eParameterType::Int;
            else if (type == "bool")
                param.type = eParameterType::Bool;
            else if (type == "trigger")
                param.type = eParameterType::Trigger;
            else
                return fail("unknown parameter type " + type);
            // Defaults of every parameter type are stored as one float: true becomes 1 and false
            // 0. Any other JSON type leaves the default at 0.
            if (auto it = p.find("default"); it != p.end()) {
                if (it->is_boolean())
                    param.defaultValue = it->get<bool>() ? 1.0f : 0.0f;
                else if (it->is_number())
                    param.defaultValue = it->get<float>();
            }
            c->parameters.push_back(std::move(param));
        }
    }
    const JsonNode* layers = List(node, "layers");
    if (!layers || layers->empty()) return fail("no layers");
    std::string error;
    for (auto& l : *layers) {
        Layer layer;
        layer.name = Str(l, "name", "Base Layer");
        const JsonNode* states = List(l, "states");
        // An empty layer is refused here, which is what lets the default state fall back to
        // states.front() further down.
        if (!states || states->empty()) return fail("layer " + layer.name + " has no states");
        for (auto& s : *states) {
            State st;
            st.name = Str(s, "name");
            st.tag = Str(s, "tag");
            st.length = std::max(0.0f, Num(s, "length", 1.0f));
            st.speed = Num(s, "speed", 1.0f);
            st.loop = Flag(s, "loop", false);
            if (const JsonNode* curves = List(s, "curves")) {
                for (auto& cv : *curves) {
                    Curve curve;
                    curve.path = Str(cv, "path");
                    curve.property = Str(cv, "property");
                    // An entry that isn't a pair of numbers is skipped without an error, and the
                    // remaining keys still count.
                    if (const JsonNode* keys = List(cv, "keys"))
                        for (auto& k : *keys)
                            if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
                                curve.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
                    // Evaluate searches by time, so order matters. The stable sort keeps keys of
                    // equal time in file order, which allows a jump: with [0,0], [1,0], [1,5],
                    // [2,5] the curve stays at 0 up to time 1 and is 5 from there on.
                    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                                     [](auto& a, auto& b) { return a.first < b.first; });
                    st.curves.push_back(std::move(curve));
                }
            }
            if (const JsonNode* events = List(s, "events")) {
                for (auto& e : *events) {
                    Event ev;
                    ev.time = Num(e, "time", 0.0f);
                    ev.function = Str(e, "function");
                    ev.intParameter = static_cast<int>(Num(e, "int", 0.0f));
                    ev.floatParameter = Num(e, "float", 0.0f);
                    ev.stringParameter = Str(e, "string");
                    st.events.push_back(std::move(ev));
                }
                // Events at the same time keep their file order.
                std::stable_sort(st.events.begin(), st.events.end(),
                                 [](const Event& a, const Event& b) { return a.time < b.time; });
            }
            if (const JsonNode* ts = List(s, "transitions")) {
                for (auto& t : *ts) {
                    Transition tr;
                    if (!ReadTransition(t, tr, error)) return fail(error);
                    st.transitions.push_back(std::move(tr));
                }
            }
            layer.states.push_back(std::move(st));
        }
        if (const JsonNode* ts = List(l, "anyStateTransitions")) {
            for (auto& t : *ts) {
                Transition tr;
                if (!ReadTransition(t, tr, error)) return fail(error);
                layer.anyStateTransitions.push_back(std::move(tr));
            }
        }
        // Without a named default the first state is used; a name that matches no state is an
        // error, not a reason to fall back.
        std::string def = Str(l, "defaultState", layer.states.front().name);
        layer.defaultState = layer.Find(def);
        if (layer.defaultState < 0) return fail("no default state " + def);
        // Runs after all states of the layer are read, so a transition may name a state listed
        // further down. The search covers this layer alone, so a transition can't lead into
        // another one.
        auto resolve = [&](Transition& tr) {
            tr.toIndex = layer.Find(tr.to);
            return tr.toIndex >= 0;
        };
        for (auto& st : layer.states)
            for (auto& tr : st.transitions)
                if (!resolve(tr)) return fail("transition to unknown state " + tr.to);
        for (auto& tr : layer.anyStateTransitions)
            if (!resolve(tr)) return fail("transition to unknown state " + tr.to);
        c->layers.push_back(std::move(layer));
    }
    return Read::Ok(std::move(c));
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view path) {
    // The map is never deleted, so it outlives static destruction and keeps each loaded controller
    // alive until the process ends.
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<AnimatorController>>();
    std::string key(path);
    if (auto it = cache->find(key); it != cache->end()) return it->second;
    std::optional<std::string> text = Resources::LoadText(key);
    if (!text) {
        Log::Error("Animator: no controller " + key);
        return nullptr;
    }
    // Parsing is told not to throw; malformed text yields a value that FromJson rejects as not
    // being an object.
    Result<std::shared_ptr<AnimatorController>> c = FromJson(JsonNode::parse(*text, nullptr, false), key);
    if (!c) {
        Log::Error(c.Error());
        return nullptr;
    }
    // Only successes are stored, so a path that failed is read, and its error logged, again on the
    // next call.
    cache->emplace(key, *c);
    return *c;
}

// Overwrites `out` even on failure, when it becomes null.
bool LoadAsset(std::string_view path, std::shared_ptr<AnimatorController>& out) {
    out = AnimatorController::Load(path);
    return out != nullptr;
}

}  // namespace engine
