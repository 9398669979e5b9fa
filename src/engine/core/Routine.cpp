/*
 * Drives coroutines across frames. Each wait type records in the coroutine's promise what it waits
 * for, and Step later tests that record and resumes the coroutine when the wait is over. Awaited
 * routines form a chain of children, and only the innermost one has its wait tested.
 */
#include "engine/core/Routine.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    Log::Error("routine ended by an exception");
    std::abort();
}

bool Routine::Begin(Handle h) {
    h.resume();
    return h.done();
}

bool Routine::await_suspend(Handle parent) {
    // Ownership leaves the Routine object here: the child is either destroyed below or stored in
    // the parent's promise, which destroys it if the parent is dropped early.
    Handle child = Release();
    if (Begin(child)) {
        child.destroy();
        return false;  // finished at once: the parent goes on without a pause
    }
    parent.promise().child = child;
    parent.promise().wait = eWait::None;
    return true;
}

namespace {

bool WaitOver(Routine::promise_type& p, bool endOfFrame) {
    using eWait = Routine::eWait;
    if (p.wait == eWait::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    // Keeps a wait from ending in the frame it began, even one of zero seconds or with a predicate
    // that already holds.
    if (Time::frameCount() <= p.waitFrame) return false;
    switch (p.wait) {
        case eWait::None:
            return true;
        case eWait::Frames:
            // Two frames begun in frame 10: frame 11 gives 1 and waits on, frame 12 gives 2 and
            // resumes.
            return Time::frameCount() - p.waitFrame >= p.frames;
        case eWait::ScaledTime:
            return Time::time() >= p.until;
        case eWait::UnscaledTime:
            return Time::unscaledTime() >= p.until;
        case eWait::Until:
            // An empty predicate ends the wait at the next frame, here and for While.
            return !p.predicate || p.predicate();
        case eWait::While:
            return !p.predicate || !p.predicate();
        case eWait::EndOfFrame:
            break;
    }
    return false;
}

void BeginWait(Routine::Handle h, Routine::eWait wait) {
    auto& p = h.promise();
    p.wait = wait;
    p.waitFrame = Time::frameCount();
    // Clears any earlier predicate, so callers must store their own after this call.
    p.predicate = nullptr;
}

}  // namespace

bool Routine::Step(Handle h, bool endOfFrame) {
    auto& p = h.promise();
    if (p.child) {
        // Once the child finishes, the parent resumes in this same call, without a wait test of
        // its own.
        if (!Step(p.child, endOfFrame)) return false;
        p.child.destroy();
        p.child = {};
    } else if (!WaitOver(p, endOfFrame)) {
        return false;
    }
    // Cleared before resuming, because the coroutine may record its next wait during resume and a
    // later reset would wipe it.
    p.wait = eWait::None;
    p.predicate = nullptr;
    h.resume();
    return h.done();
}

void WaitForFrames::await_suspend(Routine::Handle h) const {
    BeginWait(h, Routine::eWait::Frames);
    // Counts below 1 become 1, the next frame.
    h.promise().frames = frames < 1 ? 1 : frames;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    BeginWait(h, Routine::eWait::ScaledTime);
    h.promise().until = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    BeginWait(h, Routine::eWait::UnscaledTime);
    h.promise().until = Time::unscaledTime() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    BeginWait(h, Routine::eWait::Until);
    h.promise().predicate = std::move(predicate);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    BeginWait(h, Routine::eWait::While);
    h.promise().predicate = std::move(predicate);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, Routine::eWait::EndOfFrame);
}

}  // namespace engine
