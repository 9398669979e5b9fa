#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/data/Json.h"

namespace engine {

// An animator's data, read from JSON:
//
//   { "parameters": [ { "name": "close", "type": "trigger" },        trigger, bool, int, float
//                     { "name": "count", "type": "int", "default": 0 } ],
//     "layers": [ { "name": "Base", "defaultState": "open",
//       "states": [ { "name": "open", "tag": "Open", "length": 0.5, "speed": 1, "loop": false,
//         "curves": [ { "path": "window", "property": "scale.x", "keys": [[0, 0.8], [0.5, 1]] } ],
//         "events": [ { "time": 0.5, "function": "OnOpened", "int": 1, "string": "" } ],
//         "transitions": [ { "to": "idle", "hasExitTime": true, "exitTime": 1, "duration": 0,
//                            "offset": 0, "conditions": [ { "parameter": "close", "mode": "if" } ] } ]
//       } ],
//       "anyStateTransitions": [ ... ] } ] }
//
// Curve properties: position.x|y|z, rotation.x|y|z (Euler degrees), scale.x|y|z, color.r|g|b|a
// (the object's graphic), alpha (its canvas group, else its graphic), active (>= 0.5 is on).
// Keys are [time in seconds, value], linear between keys. Condition modes: if, ifNot (bools and
// triggers), greater, less, equals, notEqual (with "threshold").
struct AnimatorController {
    enum class eParameterType { Float, Int, Bool, Trigger };
    enum class eConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        eParameterType type = eParameterType::Float;
        float defaultValue = 0;
    };
    struct Condition {
        std::string parameter;
        eConditionMode mode = eConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string to;
        int toIndex = -1;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalized
        float duration = 0.0f;  // seconds
        float offset = 0.0f;    // normalized start of the next state
        std::vector<Condition> conditions;
    };
    struct Curve {
        std::string path;
        std::string property;
        std::vector<std::pair<float, float>> keys;
        float Evaluate(float t) const;
    };
    struct Event {
        float time = 0;  // seconds into the state
        std::string function;
        int intParameter = 0;
        std::string stringParameter;
        float floatParameter = 0;
    };
    struct State {
        std::string name;
        std::string tag;
        float length = 1.0f;
        float speed = 1.0f;
        bool loop = false;
        std::vector<Curve> curves;
        std::vector<Event> events;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
        int Find(std::string_view name) const;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    static Result<std::shared_ptr<AnimatorController>> FromJson(const JsonNode& node, std::string name);
    // "Controllers/UI/Window" reads "Controllers/UI/Window.json"; cached per path.
    static std::shared_ptr<AnimatorController> Load(std::string_view path);
};

bool LoadAsset(std::string_view path, std::shared_ptr<AnimatorController>& out);

}  // namespace engine
