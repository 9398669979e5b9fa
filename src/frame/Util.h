#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Helpers for object trees, rounding, waiting and the developer overlay's text size.
class Util {
public:
    // A list of polls called in order; an empty list counts as none.
    using TaskList = std::vector<std::function<bool()>>;

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    template <class T>
    static T* AddComponentOnce(engine::GameObject* obj) {
        if (T* existing = obj->GetComponent<T>()) return existing;
        return obj->AddComponent<T>();
    }

    // The object itself first, then every descendant, inactive ones included.
    template <class T>
    static T* GetComponentInChildrenII(engine::GameObject* obj) {
        return obj ? obj->GetComponentInChildren<T>(true) : nullptr;
    }

    // Depth-first in pre-order: `trans` itself, then each child subtree in index order.
    static engine::Transform* FindChild(engine::Transform* trans, std::string_view name);
    static engine::GameObject* FindChild(engine::GameObject* obj, std::string_view name);

    // Clones the template under `parent`, keeping the template's local placement.
    static engine::GameObject* InstantiateChild(engine::Transform* parent,
                                                const engine::GameObject& original);
    // Clones at `pos` and `rot`, kept as local values under `parent`.
    static engine::GameObject* InstantiateChild(engine::Transform* parent, const engine::GameObject& original,
                                                engine::Vector3 pos, engine::Quaternion rot);

    // Destroys every child, last first (removed at the end of the frame).
    static void RemoveAllChildren(engine::Transform* parent);

    // False at the first poll that answers false (later ones are not called).
    static bool IsAllTaskFinish(const TaskList& task);
    // Tests at once and then every frame interval; calls onFinish once all polls answer true.
    static engine::Routine WaitAllTaskFinish(TaskList task, std::function<void()> onFinish);
    static engine::Routine DelayCall(float waitTime, std::function<void()> action);

    // Fixed point with four decimals.
    static float FloatFromFix(int fix) { return static_cast<float>(fix) / 10000.0f; }

    // Nearest integer, halves away from zero: v + fmod(v, 1) in single precision, truncated.
    static int RoundToInt(float v);

    static float GetGUIScale();
    static int GetGUIFontSize();
    static void UpdateGUIDefaultFontSize();

    // The font sizes of the developer overlay's styles.
    struct GUIStyleSizes {
        int button = 12;
        int label = 12;
        int textField = 12;
    };
    static GUIStyleSizes& GUIStyles();

    // True when the text holds a character outside the basic plane (a surrogate pair in UTF-16).
    static bool IsUnsupportedCharacterExists(std::string_view s);

    // The interval of the polling waits: one frame at the target rate, 1/60 s below 1 fps.
    static float PollInterval();
};
