/*
 * Owns coroutine frames until a scheduler takes them, and turns a co_await into a note on the
 * routine's state. An await_suspend here runs once the coroutine counts as suspended but before
 * control returns to the scheduler; it sets the wait kind and its data, by which the scheduler
 * then files the routine. WaitRoutine and WaitFor call the scheduler directly, as they involve a
 * second routine. Without a state, the wait is logged and left unfiled.
 */
#include "engine/Routine.h"

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

#include <exception>
#include <string>

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was never started still owns its frame (and the parameters copied into it).
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    const Object* context = state ? state->owner : nullptr;
    try {
        // Rethrown to recover its type; returning normally lets the coroutine reach its final
        // suspend point, where the scheduler sees it as done.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what(), context);
    } catch (...) {
        Log::Error("Routine ended by an exception", context);
    }
}

bool RoutineHandle::IsRunning() const {
    auto s = state.lock();
    return s && !s->finished;
}

void RoutineHandle::Stop() const {
    auto s = state.lock();
    // The scheduler pointer is read before s moves into the argument, and that argument keeps the
    // state alive throughout the stop.
    if (s && !s->finished && s->scheduler) s->scheduler->Stop(std::move(s));
}

namespace {

// The scheduler files the routine once it has suspended; the awaitables only say what it waits for.
RoutineState* StateOf(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = h.promise().state;
    if (!s) Routine::ReportOutsideScheduler();
    return s;
}

} // namespace

void Routine::ReportOutsideScheduler() { Log::Error("A routine awaited outside a scheduler; it will never resume"); }

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    if (RoutineState* s = StateOf(h)) s->wait = RoutineState::Wait::EndOfFrame;
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = StateOf(h);
    if (!s) return;
    // Zero, negative and NaN waits are a plain next-frame wait.
    if (seconds > 0.0) {
        s->wait = RoutineState::Wait::Seconds;
        // Still a duration here: the scheduler adds the current time when filing, so 2.5 filed at
        // time 10 is due at 12.5.
        s->due = seconds;
    } else {
        s->wait = RoutineState::Wait::Frame;
    }
}

void WaitUnscaledSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = StateOf(h);
    if (!s) return;
    if (seconds > 0.0) {
        s->wait = RoutineState::Wait::UnscaledSeconds;
        s->due = seconds;
    } else {
        s->wait = RoutineState::Wait::Frame;
    }
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = StateOf(h);
    if (!s) return;
    if (!condition) {
        Log::Error("WaitUntil without a condition: resuming on the next frame", s->owner);
        s->wait = RoutineState::Wait::Frame;
        return;
    }
    s->wait = RoutineState::Wait::Until;
    s->condition = std::move(condition);
}

bool WaitRoutine::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = StateOf(h);
    if (!s) return true;
    // False resumes the parent at once, as when the child finished without waiting; true leaves it
    // suspended.
    return s->scheduler->StartChild(*s, std::move(child));
}

void WaitFor::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    if (RoutineState* s = StateOf(h)) s->scheduler->WaitForOther(*s, other);
}

} // namespace Engine
