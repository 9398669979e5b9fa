/*
 * Runs the main loop: each Step delivers a requested pause, advances time, then takes systems,
 * behaviours, routines and invokes through a fixed order of phases. Destruction and scene loads
 * are queued during the frame and carried out at its end. Callbacks may add or remove behaviours,
 * routines and invokes while those lists are being walked, so the loops go by index up to a size
 * taken beforehand, removals only mark entries, and the lists are compacted afterwards.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameIdle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Never destroyed: a static client made before the first registration leaves the list from its own
// destructor, after a plain static list would already be gone.
std::vector<FrameIdleWork*>& IdleWork() {
    static auto* s_Work = new std::vector<FrameIdleWork*>;
    return *s_Work;
}

}  // namespace

void AddIdleWork(FrameIdleWork* work) {
    // Removing first keeps each entry single; adding one again moves it to the end.
    RemoveIdleWork(work);
    IdleWork().push_back(work);
}

void RemoveIdleWork(FrameIdleWork* work) {
    std::erase(IdleWork(), work);
}

void IdleUntil(std::chrono::steady_clock::time_point until) {
    // Works on a copy so that OnIdle may add or remove entries. Whatever time the work leaves is
    // slept away.
    for (FrameIdleWork* work : std::vector<FrameIdleWork*>(IdleWork())) work->OnIdle(until);
    if (std::chrono::steady_clock::now() < until) std::this_thread::sleep_until(until);
}

namespace {
constexpr float kFixedDelta = 1.0f / 30.0f;

bool IsDoomed(const Behaviour* b) {
    // A behaviour also counts as doomed when its game object is due for destruction, so it gets no
    // more callbacks in the rest of that frame.
    return b->IsDestroyRequested() || (b->gameObject() && b->gameObject()->IsDestroyRequested());
}
}  // namespace

Application::Application(ApplicationOptions options) : m_Options(options) {
    if (s_Current) Log::Error("a second Application was created; the newest one runs");
    s_Current = this;
    s_TargetFrameRate = 30;
    Time::Reset();
}

Application::~Application() {
    for (Behaviour* b : std::vector<Behaviour*>(m_Live))
        if (b) b->OnApplicationQuit();
    for (auto& r : m_Routines) {
        r.dead = true;
        // A routine that is still running cannot have its frame destroyed under it, so only
        // suspended ones are destroyed here.
        if (r.handle && !r.running) r.handle.destroy();
        r.handle = {};
    }
    m_Routines.clear();
    m_Invokes.clear();
    m_Scenes.UnloadAll();
    m_PendingDestroy.clear();
    // Cleared only if it still points here, so destroying an older application leaves a newer one
    // current.
    if (s_Current == this) s_Current = nullptr;
}

bool Application::Start(const std::string& firstScene) {
    // LoadScene only queues the scene; it is applied here so that the first Step already has its
    // objects.
    if (!m_Scenes.LoadScene(firstScene)) return false;
    m_Scenes.ApplyPendingLoad();
    RunDestroys();
    return true;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    auto frameStart = Clock::now();
    while (!m_Quit) {
        Step();
        // With a fixed delta, frames run back to back without waiting for real time.
        if (m_Options.fixedDt) continue;
        int fps = s_TargetFrameRate > 0 ? s_TargetFrameRate : 60;
        // The deadline moves by whole periods rather than from the end of each step, so small
        // timing errors do not add up. At 30 fps a step of 20 ms leaves about 13 ms to idle.
        frameStart += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        auto now = Clock::now();
        if (frameStart > now)
            IdleUntil(frameStart);
        else
            frameStart = now;  // running late: do not try to catch up
    }
    return m_ExitCode;
}

void Application::Quit(int exitCode) {
    m_Quit = true;
    m_ExitCode = exitCode;
}

void Application::SetTargetFrameRate(int fps) {
    s_TargetFrameRate = fps;
}

void Application::SetPaused(bool paused) {
    // Only recorded here and delivered at the start of the next Step, so behaviours never see a
    // pause in mid-frame. The last request before that wins.
    m_PauseRequested = true;
    m_PauseRequest = paused;
}

void Application::DeliverPause(bool paused) {
    if (paused == m_Paused) return;
    m_Paused = paused;
    for (Behaviour* b : std::vector<Behaviour*>(m_Live))
        if (b && !IsDoomed(b)) b->OnApplicationPause(paused);
}

void Application::AddSystem(FrameSystem* system) {
    m_Systems.push_back(system);
}

void Application::RemoveSystem(FrameSystem* system) {
    std::erase(m_Systems, system);
}

float Application::NextDelta() {
    if (m_Options.fixedDt) return kFixedDelta;
    double now = Time::realtimeSinceStartup();
    float delta;
    // The first frame has no earlier reading to measure from, so it gets one nominal period, such
    // as 1/30 second at 30 fps.
    if (m_LastRealTime < 0.0)
        delta = 1.0f / static_cast<float>(s_TargetFrameRate > 0 ? s_TargetFrameRate : 60);
    else
        delta = static_cast<float>(now - m_LastRealTime);
    // The true time is stored even when the returned delta is capped, so time lost in a long stall
    // is dropped instead of being spread over later frames.
    m_LastRealTime = now;
    return std::min(delta, Time::kMaximumDeltaTime);
}

void Application::Step() {
    if (m_PauseRequested) {
        m_PauseRequested = false;
        DeliverPause(m_PauseRequest);
    }
    Time::Advance(NextDelta());

    // Each phase walks a copy of the system list, so systems can be added or removed from inside a
    // callback.
    for (auto* s : std::vector<FrameSystem*>(m_Systems)) s->OnInput();
    RunStarts();
    RunUpdates(false);
    RunRoutines(false);
    RunInvokes();
    for (auto* s : std::vector<FrameSystem*>(m_Systems)) s->OnAnimate();
    RunUpdates(true);
    for (auto* s : std::vector<FrameSystem*>(m_Systems)) s->OnRender();
    RunRoutines(true);
    for (auto* s : std::vector<FrameSystem*>(m_Systems)) s->OnEndOfFrame();

    RunDestroys();
    if (m_Scenes.HasPendingLoad()) {
        m_Scenes.ApplyPendingLoad();
        // Applying a scene load may queue more objects for destruction; they go now rather than
        // living through another frame.
        RunDestroys();
    }
    CompactLive();

    // Passes the current exit code back so that reaching the frame limit does not overwrite one
    // set by an earlier Quit.
    if (m_Options.maxFrames > 0 && Time::frameCount() >= m_Options.maxFrames) Quit(m_ExitCode);
}

void Application::RunStarts() {
    // Behaviours that become live while this runs start on the next frame.
    const size_t n = m_Live.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = m_Live[i];
        if (!b || b->m_Started || IsDoomed(b)) continue;
        b->m_Started = true;
        b->Start();
    }
}

void Application::RunUpdates(bool late) {
    const size_t n = m_Live.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = m_Live[i];
        // Behaviours that have not had Start are skipped, so Update never comes before it.
        if (!b || !b->m_Started || IsDoomed(b)) continue;
        if (late)
            b->LateUpdate();
        else
            b->Update();
    }
}

void Application::AddLive(Behaviour* b) {
    b->m_LoopIndex = static_cast<int>(m_Live.size());
    m_Live.push_back(b);
}

void Application::RemoveLive(Behaviour* b) {
    if (b->m_LoopIndex < 0) return;
    // Leaves a hole instead of erasing, because erasing would shift the others under a loop in
    // progress and spoil their stored indices. A second call returns early on the index of -1.
    m_Live[static_cast<size_t>(b->m_LoopIndex)] = nullptr;
    b->m_LoopIndex = -1;
    ++m_LiveHoles;
}

void Application::CompactLive() {
    if (m_LiveHoles == 0) return;
    size_t out = 0;
    for (Behaviour* b : m_Live) {
        if (!b) continue;
        b->m_LoopIndex = static_cast<int>(out);
        // Moves entries down in place; the write position never passes the read position. For A,
        // hole, B, the last gets index 1 and the list shrinks to 2, with order kept.
        m_Live[out++] = b;
    }
    m_Live.resize(out);
    m_LiveHoles = 0;
}

void Application::QueueDestroy(Object* obj) {
    m_PendingDestroy.emplace_back(obj);
}

void Application::RunDestroys() {
    // OnDestroy handlers may destroy more; keep going until nothing is left.
    for (int round = 0; round < 64 && !m_PendingDestroy.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(m_PendingDestroy);
        for (auto& ref : batch)
            if (Object* obj = ref.Get()) obj->DestroyNow();
    }
}

RoutineHandle Application::AddRoutine(Behaviour* owner, Routine::Handle h) {
    uint64_t id = m_NextRoutineId++;
    // The entry goes in marked as running before the routine's first part executes, so a stop
    // request from inside it only sets the dead flag. That flag is checked below, once the routine
    // has suspended.
    m_Routines.push_back(RoutineEntry{Ref<Behaviour>(owner), owner, h, id, true, false});
    bool done = Routine::Begin(h);
    // The vector may have grown while the routine ran.
    auto it = std::find_if(m_Routines.begin(), m_Routines.end(), [id](auto& r) { return r.id == id; });
    it->running = false;
    if (done || it->dead) {
        h.destroy();
        it->handle = {};
        it->dead = true;
        return {};
    }
    return RoutineHandle{id};
}

void Application::KillRoutine(RoutineEntry& entry) {
    if (entry.dead) return;
    entry.dead = true;
    // A routine that is running right now is destroyed by whoever resumed it, once it suspends.
    if (!entry.running && entry.handle) {
        Routine::Handle h = entry.handle;
        // The handle is cleared before destroying, since destructors in the routine may call back
        // into this class; the entry is not touched after that.
        entry.handle = {};
        h.destroy();
    }
}

void Application::StopRoutine(RoutineHandle handle) {
    for (auto& r : m_Routines)
        if (r.id == handle.id) KillRoutine(r);
}

void Application::StopRoutines(const Behaviour* owner) {
    // Compares the raw owner key, which works even when the owner reference no longer resolves.
    for (size_t i = 0; i < m_Routines.size(); ++i)
        if (m_Routines[i].ownerKey == owner) KillRoutine(m_Routines[i]);
}

// Runs twice a frame; the flag goes to Routine::Step to tell the normal pass from the end-of-frame
// one. Routines added during a pass wait for a later one.
void Application::RunRoutines(bool endOfFrame) {
    const size_t n = m_Routines.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_Routines[i].dead) continue;
        Behaviour* owner = m_Routines[i].owner.Get();
        if (!owner || IsDoomed(owner)) {
            KillRoutine(m_Routines[i]);
            continue;
        }
        Routine::Handle h = m_Routines[i].handle;
        m_Routines[i].running = true;
        bool done = Routine::Step(h, endOfFrame);
        RoutineEntry& entry = m_Routines[i];  // re-read: the vector may have grown
        entry.running = false;
        if (done || entry.dead) {
            entry.dead = true;
            entry.handle = {};
            h.destroy();
        }
    }
    // Entries still running are kept even when dead, because whoever resumed them has yet to find
    // and finish them.
    std::erase_if(m_Routines, [](const RoutineEntry& r) { return r.dead && !r.running; });
}

void Application::AddInvoke(Behaviour* owner, std::string name, float delaySec,
                            std::function<void()> action) {
    // The current frame is stored so that even a delay of 0 waits for a later frame. Added on
    // frame 10 at time 2.0 with delay 0.5, an invoke fires on the first frame after 10 whose time
    // is at least 2.5.
    m_Invokes.push_back(InvokeEntry{Ref<Behaviour>(owner), owner, std::move(name),
                                    static_cast<double>(Time::time()) + delaySec, Time::frameCount(),
                                    std::move(action), false});
}

void Application::CancelInvokes(const Behaviour* owner, const std::string* name) {
    // Without a name, all invokes of the owner are cancelled. They are only marked, because this
    // can be called from an action that RunInvokes is running.
    for (auto& inv : m_Invokes)
        if (inv.ownerKey == owner && (!name || inv.name == *name)) inv.dead = true;
}

bool Application::HasInvoke(const Behaviour* owner, const std::string& name) const {
    return std::any_of(m_Invokes.begin(), m_Invokes.end(), [&](const InvokeEntry& inv) {
        return !inv.dead && inv.ownerKey == owner && inv.name == name;
    });
}

void Application::RunInvokes() {
    const size_t n = m_Invokes.size();
    for (size_t i = 0; i < n; ++i) {
        InvokeEntry& inv = m_Invokes[i];
        if (inv.dead) continue;
        Behaviour* owner = inv.owner.Get();
        if (!owner || IsDoomed(owner)) {
            inv.dead = true;
            continue;
        }
        if (Time::frameCount() <= inv.frame || Time::time() < inv.fireTime) continue;
        // Marked dead before the action runs, so it fires once and HasInvoke no longer reports it
        // from inside its own action. The action is moved out because adding an invoke may
        // relocate the entry.
        inv.dead = true;
        auto action = std::move(inv.action);
        if (action) action();  // may add invokes: `inv` is not used after this
    }
    std::erase_if(m_Invokes, [](const InvokeEntry& inv) { return inv.dead; });
}

}  // namespace engine
