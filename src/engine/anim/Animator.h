#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Receives the events of the animator on the same object: `function` is the event's name.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimatorController::Event& event) = 0;
};

struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    int nameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0;  // whole loops plus the fraction; past 1 once a state has run out
    float length = 0;
    float speed = 1;  // the state's own playback speed
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
    bool IsTag(std::string_view t) const { return tag == t; }
};

// Plays a controller's states on the object's subtree, one state per layer, taking transitions
// when their conditions and exit times are met. Runs in the frame's animation step, on scaled
// time unless told otherwise.
class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator)
public:
    enum class eUpdateMode { Normal = 0, UnscaledTime = 2 };

    Animator() = default;
    Animator(const Animator& other);

    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    eUpdateMode updateMode = eUpdateMode::Normal;

    FIELDS(runtimeAnimatorController, speed, updateMode)

    // Raised with the state's name when a layer leaves a state (a transition ends or Play
    // replaces it); listeners are not copied by Instantiate.
    UIEvent<const std::string&> onStateExit;

    // Replaces the controller; states start again from the defaults.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // Starts a state at a normalized time at once (layer -1: the first layer that has it).
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    std::string GetCurrentStateName(int layer = 0) const;
    float GetNormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool HasState(std::string_view name, int layer = 0) const;
    int layerCount() const;

    // The hash that tags and state names are compared by (CRC-32 of the UTF-8 text).
    static int StringToHash(std::string_view text);

    // Advances every live animator (the animation step of the frame).
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);
    // Advances this one by `seconds` of its own time and applies the result.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerState {
        int state = -1;
        float time = 0;     // seconds
        bool fresh = true;  // the first advance after a state starts includes its start
        int next = -1;
        float nextTime = 0;
        float transitionTime = 0;
        float transitionDuration = 0;
    };
    void Reset();
    int ParamIndex(std::string_view name) const;
    bool ConditionsMet(const AnimatorController::Transition& t) const;
    void ConsumeTriggers(const AnimatorController::Transition& t);
    void Fire(const AnimatorController::State& state, float from, float to, bool includeFrom);
    void StartTransition(size_t layer, const AnimatorController::Transition& t);
    void Apply();
    void Left(size_t layer, int state);

    std::vector<float> m_Params;
    std::vector<LayerState> m_Layers;
    static inline std::vector<Animator*> s_All;
};

}  // namespace engine
