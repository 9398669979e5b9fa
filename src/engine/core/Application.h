#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Behaviour;

struct ApplicationOptions {
    // Every frame advances exactly 1/30 s and runs as fast as the machine allows.
    bool fixedDt = false;
    // No window; the game runs without presenting frames.
    bool headless = false;
    // Stop after this many frames; 0 runs until Quit.
    int64_t maxFrames = 0;
    // With fixedDt: how long, in real seconds, a frame waits for a transfer that stays on this
    // machine before it goes on without it (once per transfer), so that a run lands on the same
    // frames however loaded the machine is. 0 never waits: a delay counts in real time.
    double transferWaitSec = 5.0;
};

// Engine services that take part in the frame (input, animation, rendering, audio...).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnInput() {}
    virtual void OnAnimate() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
};

// The frame loop, on one thread:
// input -> Start/Update -> routines and delayed calls -> animation -> LateUpdate -> render
// -> end of frame (end-of-frame routines, deferred destroys, scene load).
class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current() { return s_Current; }

    const ApplicationOptions& Options() const { return m_Options; }
    SceneManager& Scenes() { return m_Scenes; }

    // Loads the first scene at once (no frame boundary to wait for).
    bool Start(const std::string& firstScene);
    // Runs frames until Quit or the frame limit; returns the exit code.
    int Run();
    // One frame.
    void Step();
    void Quit(int exitCode = 0);
    bool IsQuitting() const { return m_Quit; }
    int ExitCode() const { return m_ExitCode; }

    static void SetTargetFrameRate(int fps);
    static int GetTargetFrameRate() { return s_TargetFrameRate; }

    // Pause and resume are delivered between frames, as the platform does.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    // Internal: the behaviour update list, routines, delayed calls and deferred destroys.
    void AddLive(Behaviour* b);
    void RemoveLive(Behaviour* b);
    void QueueDestroy(Object* obj);
    RoutineHandle AddRoutine(Behaviour* owner, Routine::Handle h);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Behaviour* owner);
    void AddInvoke(Behaviour* owner, std::string name, float delaySec, std::function<void()> action);
    void CancelInvokes(const Behaviour* owner, const std::string* name);
    bool HasInvoke(const Behaviour* owner, const std::string& name) const;

    size_t LiveBehaviourCount() const { return m_Live.size() - m_LiveHoles; }

private:
    struct RoutineEntry {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        Routine::Handle handle;
        uint64_t id = 0;
        bool running = false;
        bool dead = false;
    };
    struct InvokeEntry {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        std::string name;
        double fireTime = 0.0;
        int64_t frame = 0;
        std::function<void()> action;
        bool dead = false;
    };

    void RunStarts();
    void RunUpdates(bool late);
    void RunRoutines(bool endOfFrame);
    void RunInvokes();
    void RunDestroys();
    void CompactLive();
    void KillRoutine(RoutineEntry& entry);
    void DeliverPause(bool paused);
    float NextDelta();

    static inline Application* s_Current = nullptr;
    static inline int s_TargetFrameRate = 30;

    ApplicationOptions m_Options;
    SceneManager m_Scenes;
    std::vector<FrameSystem*> m_Systems;
    std::vector<Behaviour*> m_Live;  // holes are null until compacted
    size_t m_LiveHoles = 0;
    std::vector<RoutineEntry> m_Routines;
    uint64_t m_NextRoutineId = 1;
    std::vector<InvokeEntry> m_Invokes;
    std::vector<Ref<Object>> m_PendingDestroy;
    bool m_Quit = false;
    int m_ExitCode = 0;
    bool m_Paused = false;
    bool m_PauseRequest = false;
    bool m_PauseRequested = false;
    double m_LastRealTime = -1.0;
};

}  // namespace engine
