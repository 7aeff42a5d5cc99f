#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Behaviour;
class RoutineScheduler;
struct RoutineState;

/// A frame-spanning routine: a C++20 coroutine returning Routine. An exception escaping it is logged
/// and ends that routine only.
///
///   Routine Blink(SceneObject* light) {   // parameters by value; no capturing lambda coroutines
///       co_await WaitSeconds{0.5};
///       co_await NextFrame{};
///   }
///
/// A routine does nothing until a behaviour starts it (Behaviour::StartRoutine). It then runs to its
/// first wait at once, and is resumed by the world's Step. It stops for good when stopped, when it
/// returns, or when its behaviour's object is deactivated or destroyed; its locals are destroyed then.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True when this holds a coroutine that has not been handed to a scheduler yet.
    bool Valid() const { return static_cast<bool>(handle); }
    /// Gives up ownership of the coroutine (used by the scheduler).
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

    /// Logs that a routine awaited while no scheduler runs it (it will never resume).
    static void ReportOutsideScheduler();

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        /// Set by the scheduler while the routine runs.
        RoutineState* state = nullptr;
    };

private:
    Handle handle;
};

/// Names a started routine; empty once it ended or was stopped. Cheap to copy.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    /// True while the routine has neither ended nor been stopped.
    bool IsRunning() const;
    /// Stops the routine if it still runs.
    void Stop() const;
    bool operator==(const RoutineHandle& other) const { return !state.owner_before(other.state) && !other.state.owner_before(state); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state;
};

// The awaitables that hold data have constructors on purpose: GCC 12 destroys an aggregate
// temporary of a co_await expression twice (and one it never built), which corrupts handles and
// frees functions twice. A constructor makes it build and destroy the temporary correctly.

/// Resume on the next frame, after OnFrame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    // Inlined: the wait of nearly every routine, every frame. It files nothing itself: a routine
    // suspended without a wait of another kind is resumed on the next frame.
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        if (!h.promise().state) [[unlikely]]
            Routine::ReportOutsideScheduler();
    }
    void await_resume() const noexcept {}
};

/// Resume at the end of this frame (after OnLateFrame); asked for during end of frame, the next one.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Resume once this many scaled seconds have passed (at the frame-routine point of the frame in
/// which they are due). Zero or less resumes on the next frame.
struct WaitSeconds {
    /// Scaled seconds to wait.
    WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Like WaitSeconds, in unscaled time (runs on while the time scale is 0).
struct WaitUnscaledSeconds {
    /// Unscaled seconds to wait.
    WaitUnscaledSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Resume at the first frame-routine point at which the condition holds (tested once a frame,
/// starting with the next frame). A capturing lambda must be a named local, not a temporary of the
/// co_await expression: GCC 12 destroys such a temporary twice.
///
///   auto ready = [this] { return loaded; };
///   co_await WaitUntil{ready};
struct WaitUntil {
    /// The condition; it may capture (it is not a coroutine).
    WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Runs another routine as a child and resumes right after it returns, at the point of the frame
/// where it returned; a child that never waits lets the parent go on at once. A child stops with
/// its parent.
struct WaitRoutine {
    explicit WaitRoutine(Routine r) : child(std::move(r)) {}
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Resume once a routine that already runs (started elsewhere) has ended or been stopped: right after
/// it returns, or at the next frame-routine point when it was stopped. An empty or ended handle does
/// not wait; waiting for oneself is refused (logged) and resumes on the next frame.
struct WaitFor {
    /// The routine to wait for.
    WaitFor(RoutineHandle h) : other(std::move(h)) {}
    RoutineHandle other;
    bool await_ready() const noexcept { return !other.IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

} // namespace Engine
