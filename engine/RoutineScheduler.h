#pragma once

#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Behaviour;
class World;

/// One started routine: its coroutine, its owner and what it waits for. Owned by the owner's list
/// (or by its parent routine for a child) and by the scheduler's queues; handles watch it weakly.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    /// What the routine is suspended on.
    enum class Wait : uint8_t {
        None, Frame, Seconds, UnscaledSeconds, Until, EndOfFrame, Child, Other, Ready
    };

    // What every frame's resume reads comes first, in one cache line with the state's head: a
    // frame of thousands of waiting routines is bound by memory, not by work.
    /// The coroutine; empty once its frame was destroyed.
    Routine::Handle coroutine;
    /// Frame count when the wait began: frame waits resume only in a later frame.
    int64_t frame = 0;
    /// Seconds to wait while suspending, then the time at which the wait is due.
    double due = 0.0;
    /// The routine this one waits for through WaitFor.
    const RoutineState* awaited = nullptr;
    /// Current wait. None from an awaitable that files nothing (NextFrame, a foreign one): the
    /// next frame. A routine resumed from a frame wait keeps Frame while it runs.
    Wait wait = Wait::None;
    /// Inside a resume or a call of its condition: its frame must not be destroyed until that returns.
    bool running = false;
    /// Ended or stopped: never resumed again.
    bool finished = false;
    /// True for a routine run through WaitRoutine.
    bool isChild = false;
    /// The scheduler that runs it.
    RoutineScheduler* scheduler = nullptr;
    /// The behaviour it belongs to; valid while the routine has not finished.
    Behaviour* owner = nullptr;
    /// The routine this one runs under (WaitRoutine), empty for a routine started on a behaviour.
    std::weak_ptr<RoutineState> parent;
    /// The child this one waits for.
    std::shared_ptr<RoutineState> child;
    /// Routines waiting for this one (WaitFor).
    std::vector<std::weak_ptr<RoutineState>> waiters;
    /// WaitUntil's condition; empty unless the routine waits on one.
    std::function<bool()> condition;
};

/// Runs the routines of one world: the frame queue (next frame, seconds, conditions) after OnFrame
/// and the end-of-frame queue after OnLateFrame. Routines are keyed by their owning behaviour, which
/// stops them all when its object is deactivated or destroyed.
class RoutineScheduler {
public:
    /// A scheduler for the routines of a world.
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Routines started and neither ended nor stopped yet, children included.
    size_t RunningCount() const { return runningCount; }

private:
    friend class Behaviour;
    friend class World;
    friend class RoutineHandle;
    friend struct WaitRoutine;
    friend struct WaitFor;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(std::shared_ptr<RoutineState> state);
    void StopOwned(Behaviour& owner, const RoutineHandle& handle);
    void StopAll(Behaviour& owner);
    // Frame-routine point of the frame.
    void RunFrame();
    // End-of-frame point of the frame.
    void RunEndOfFrame();
    // Runs the routine until it suspends or ends, then files it by what it waits for.
    void Resume(std::shared_ptr<RoutineState> state);
    // Files a routine that has just suspended or ended: by what it waits for, or as ended.
    void File(std::shared_ptr<RoutineState> state);
    // The routine returned (or threw): it ends, its parent and waiters go on.
    void Complete(std::shared_ptr<RoutineState> state);
    void DestroyFrame(RoutineState& state);
    void DropFromOwner(RoutineState& state);
    bool IsDue(RoutineState& state);
    // WaitUntil: calls the condition; true when it holds and the routine is still running.
    bool TestCondition(RoutineState& state);
    // WaitRoutine: runs the child to its first wait; true when the parent must stay suspended.
    bool StartChild(RoutineState& parent, Routine child);
    // WaitFor: files the waiter with the awaited routine.
    void WaitForOther(RoutineState& waiter, const RoutineHandle& other);

    World& world;
    std::vector<std::shared_ptr<RoutineState>> frameQueue;
    std::vector<std::shared_ptr<RoutineState>> frameWork;
    std::vector<std::shared_ptr<RoutineState>> endQueue;
    std::vector<std::shared_ptr<RoutineState>> endWork;
    size_t runningCount = 0;
};

} // namespace Engine
