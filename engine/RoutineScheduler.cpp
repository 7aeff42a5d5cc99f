#include "engine/RoutineScheduler.h"

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

namespace Engine {

namespace {

using Wait = RoutineState::Wait;

} // namespace

RoutineScheduler::RoutineScheduler(World& w) : world(w) {}

RoutineScheduler::~RoutineScheduler() {
    // The world has destroyed every behaviour, and with them their routines, before this runs;
    // whatever a queue still holds is released without being resumed.
    for (auto* queue : {&frameQueue, &frameWork, &endQueue, &endWork}) {
        for (auto& s : *queue) {
            if (!s || !s->coroutine) continue;
            s->finished = true;
            Routine::Handle h = s->coroutine;
            s->coroutine = {};
            h.destroy();
        }
        queue->clear();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) {
        Log::Error("StartRoutine: the routine is empty (moved from or already started)", &owner);
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->scheduler = this;
    s->owner = &owner;
    s->coroutine = routine.Release();
    s->coroutine.promise().state = s.get();
    owner.routines.push_back(s);
    ++runningCount;
    RoutineHandle handle{std::weak_ptr<RoutineState>(s)};
    Resume(std::move(s));
    return handle;
}

void RoutineScheduler::Resume(std::shared_ptr<RoutineState> s) {
    if (s->finished || s->running || !s->coroutine) return;
    // Only a condition wait holds a condition (and it moved it out before it comes here).
    if (s->wait == Wait::Until) s->condition = nullptr;
    // An awaitable that files nothing (NextFrame, a foreign one) leaves None: the next frame.
    s->wait = Wait::None;
    s->awaited = nullptr;
    {
        World::DispatchGuard guard(world);
        s->running = true;
        s->coroutine.resume();
        s->running = false;
    }
    File(std::move(s));
}

void RoutineScheduler::File(std::shared_ptr<RoutineState> s) {
    if (s->finished) {
        // Stopped while it ran (by itself or by code it called): its frame goes now that it is suspended.
        DestroyFrame(*s);
        return;
    }
    if (s->coroutine.done()) {
        Complete(std::move(s));
        return;
    }
    const TimeState& t = world.GetTime();
    s->frame = t.frameCount;
    switch (s->wait) {
    case Wait::None:
        s->wait = Wait::Frame;
        frameQueue.push_back(std::move(s));
        break;
    case Wait::Seconds:
        s->due += t.time;
        frameQueue.push_back(std::move(s));
        break;
    case Wait::UnscaledSeconds:
        s->due += t.unscaledTime;
        frameQueue.push_back(std::move(s));
        break;
    case Wait::Frame:
    case Wait::Until:
    case Wait::Ready:
        frameQueue.push_back(std::move(s));
        break;
    case Wait::EndOfFrame:
        endQueue.push_back(std::move(s));
        break;
    case Wait::Child:
    case Wait::Other:
        // Held by the parent chain; resumed when the routine it waits for ends.
        break;
    }
}

void RoutineScheduler::Complete(std::shared_ptr<RoutineState> s) {
    s->finished = true;
    --runningCount;
    DestroyFrame(*s);
    DropFromOwner(*s);
    if (s->isChild) {
        auto parent = s->parent.lock();
        if (parent && !parent->finished && parent->wait == Wait::Child && parent->child == s) {
            parent->child.reset();
            Resume(std::move(parent));
        }
    }
    auto waiters = std::move(s->waiters);
    s->waiters.clear();
    for (auto& weak : waiters) {
        auto w = weak.lock();
        if (w && !w->finished && w->wait == Wait::Other && w->awaited == s.get()) Resume(std::move(w));
    }
}

void RoutineScheduler::Stop(std::shared_ptr<RoutineState> s) {
    if (!s || s->finished) return;
    s->finished = true;
    --runningCount;
    if (s->child) {
        auto child = std::move(s->child);
        s->child.reset();
        Stop(std::move(child));
    }
    DropFromOwner(*s);
    if (!s->running) DestroyFrame(*s);
    if (s->isChild) {
        auto parent = s->parent.lock();
        if (parent && !parent->finished && parent->wait == Wait::Child && parent->child == s) {
            parent->child.reset();
            parent->wait = Wait::Ready;
            frameQueue.push_back(std::move(parent));
        }
    }
    // Waiters of a stopped routine go on at the next frame-routine point, not inside the Stop call.
    auto waiters = std::move(s->waiters);
    s->waiters.clear();
    for (auto& weak : waiters) {
        auto w = weak.lock();
        if (w && !w->finished && w->wait == Wait::Other && w->awaited == s.get()) {
            w->wait = Wait::Ready;
            w->awaited = nullptr;
            frameQueue.push_back(std::move(w));
        }
    }
}

void RoutineScheduler::StopOwned(Behaviour& owner, const RoutineHandle& handle) {
    auto s = handle.state.lock();
    if (!s || s->finished || s->isChild || s->owner != &owner) return;
    Stop(std::move(s));
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    // Frames destroyed here may run destructors that start or stop routines: work on a copy.
    auto list = std::move(owner.routines);
    owner.routines.clear();
    for (auto& s : list) Stop(s);
}

void RoutineScheduler::DestroyFrame(RoutineState& s) {
    Routine::Handle h = s.coroutine;
    s.coroutine = {};
    s.condition = nullptr;
    if (h) {
        World::DispatchGuard guard(world);
        h.destroy();
    }
}

void RoutineScheduler::DropFromOwner(RoutineState& s) {
    if (s.isChild || !s.owner) return;
    auto& list = s.owner->routines;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &s; });
    if (it != list.end()) list.erase(it);
}

bool RoutineScheduler::IsDue(RoutineState& s) {
    const TimeState& t = world.GetTime();
    switch (s.wait) {
    case Wait::Frame:
        return s.frame < t.frameCount;
    case Wait::Seconds:
        return s.frame < t.frameCount && t.time >= s.due - TimeEpsilon;
    case Wait::UnscaledSeconds:
        return s.frame < t.frameCount && t.unscaledTime >= s.due - TimeEpsilon;
    case Wait::Until:
        return s.frame < t.frameCount && TestCondition(s);
    case Wait::Ready:
        return true;
    default:
        return false;
    }
}

bool RoutineScheduler::TestCondition(RoutineState& s) {
    // The condition may stop its own routine, deactivate or destroy its owner: that clears the
    // state's condition and would free its frame while the call runs. The call holds the state,
    // the condition moved out to a local, and the frame (marked as running, so a Stop leaves it).
    std::shared_ptr<RoutineState> keep = s.shared_from_this();
    std::function<bool()> condition = std::move(s.condition);
    s.condition = nullptr;
    Behaviour* owner = s.owner;
    bool holds = false;
    s.running = true;
    try {
        World::DispatchGuard guard(world);
        holds = condition();
    } catch (...) {
        Log::Error("WaitUntil condition threw: " + DescribeException(std::current_exception()) +
                       "; the routine ends",
                   s.finished ? nullptr : owner);
        Stop(keep);
    }
    s.running = false;
    if (s.finished) {
        // Stopped from inside its condition: the frame goes now that the call has returned.
        DestroyFrame(s);
        return false;
    }
    if (!holds) s.condition = std::move(condition);
    return holds;
}

void RoutineScheduler::RunFrame() {
    // Waits filed during this walk land in the fresh queue and are due in a later frame at the earliest.
    // Each entry stays in its slot of the work list while its condition or resume runs, and the walk
    // goes by index: whatever that code does to the scheduler cannot pull the entry away mid-call.
    //
    // The next frame's queue keeps the order in which this walk files its routines. Until anything
    // else is filed, a routine that waits on stays where it is in the work list (moved down over
    // the dropped ones); from then on it is filed behind the rest in the fresh queue.
    frameWork.swap(frameQueue);
    // The world's Step dispatches the whole walk, and no Step runs inside it: the frame count holds.
    World::DispatchGuard guard(world);
    const int64_t frameCount = world.GetTime().frameCount;
    size_t kept = 0;
    const auto waitOn = [&](size_t i) {
        if (!frameQueue.empty())
            frameQueue.push_back(std::move(frameWork[i]));
        else if (kept++ != i)
            frameWork[kept - 1] = std::move(frameWork[i]);
    };
    const size_t count = frameWork.size();
    // Thousands of routines outgrow the nearest cache: the walk asks early for the states and the
    // frames coming up. A few hundred stay in it and are better off without the extra loads.
    const size_t prefetchEnd = count > 256 ? count - 8 : 0;
    for (size_t i = 0; i < count; ++i) {
        if (i < prefetchEnd) {
            __builtin_prefetch(frameWork[i + 8].get());
            if (const RoutineState* ahead = frameWork[i + 4].get(); ahead && ahead->coroutine)
                __builtin_prefetch(ahead->coroutine.address());
        }
        RoutineState* s = frameWork[i].get();
        if (!s || s->finished) continue;
        if (s->wait != Wait::Frame || s->running || !s->coroutine) {
            if (IsDue(*s))
                Resume(std::move(frameWork[i]));
            else if (!s->finished)
                waitOn(i);
            continue;
        }
        if (s->frame >= frameCount) {
            waitOn(i);
            continue;
        }
        // A routine due after one frame: it held no condition and awaited nothing, and the wait it
        // leaves set stands for the next frame again unless its next awaitable files another one.
        s->running = true;
        s->coroutine.resume();
        s->running = false;
        if (!s->finished && s->wait == Wait::Frame && !s->coroutine.done()) [[likely]] {
            s->frame = frameCount;
            waitOn(i);
        } else {
            File(std::move(frameWork[i]));
        }
    }
    // The kept routines were all filed before the fresh queue's.
    frameWork.resize(kept);
    if (!frameQueue.empty()) {
        frameWork.insert(frameWork.end(), std::make_move_iterator(frameQueue.begin()),
                         std::make_move_iterator(frameQueue.end()));
        frameQueue.clear();
    }
    frameQueue.swap(frameWork);
}

void RoutineScheduler::RunEndOfFrame() {
    // An end-of-frame wait asked for during this walk is for the next frame's end.
    endWork.swap(endQueue);
    for (size_t i = 0; i < endWork.size(); ++i) {
        std::shared_ptr<RoutineState> s = std::move(endWork[i]);
        if (!s || s->finished) continue;
        Resume(std::move(s));
    }
    endWork.clear();
}

bool RoutineScheduler::StartChild(RoutineState& parent, Routine child) {
    if (parent.finished) return true; // stopped while it ran: it is destroyed once suspended
    if (!child.Valid()) {
        Log::Error("WaitRoutine: the routine is empty (moved from or already started)", parent.owner);
        return false;
    }
    auto c = std::make_shared<RoutineState>();
    c->scheduler = this;
    c->owner = parent.owner;
    c->isChild = true;
    c->parent = parent.weak_from_this();
    c->coroutine = child.Release();
    c->coroutine.promise().state = c.get();
    parent.child = c;
    ++runningCount;
    Resume(c);
    if (parent.finished) return true;
    if (c->finished) {
        // The child never waited (or ended at its first step): the parent goes on at once.
        if (parent.child == c) parent.child.reset();
        return false;
    }
    parent.wait = Wait::Child;
    return true;
}

void RoutineScheduler::WaitForOther(RoutineState& waiter, const RoutineHandle& other) {
    auto o = other.state.lock();
    if (!o || o->finished) {
        waiter.wait = Wait::Ready;
        return;
    }
    if (o.get() == &waiter) {
        Log::Error("WaitFor: a routine cannot wait for itself; it resumes on the next frame", waiter.owner);
        waiter.wait = Wait::Frame;
        return;
    }
    waiter.wait = Wait::Other;
    waiter.awaited = o.get();
    o->waiters.push_back(waiter.weak_from_this());
}

} // namespace Engine
