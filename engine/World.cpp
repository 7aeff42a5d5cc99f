/*
 * Runs a world of scene objects: each Step advances time, then calls starts, frame hooks,
 * behaviours and routines in a fixed order. Behaviour state passes through Refresh, which fires
 * the creation and enabling hooks, then the start queue, then the two per-frame lists. Deferred
 * destruction marks and queues first, runs hooks and detaches at the end of Step, and parks the
 * memory in a graveyard until no dispatch runs, because a hook may still be executing inside the
 * destroyed object. The queues hold Ref handles, so targets that died meanwhile are skipped.
 */
#include "engine/World.h"

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <string>

namespace Engine {

namespace {

// Worlds alive, oldest first; the last one is current.
std::vector<World*>& LiveWorlds() {
    // Built on first use, so a world constructed during static initialization of another source
    // file still finds the list ready.
    static std::vector<World*> worlds;
    return worlds;
}

// Rounds of destruction a frame runs when OnDestroyed hooks ask for more; the rest waits a frame.
constexpr int kMaxDestroyRounds = 16;
// Rounds of teardown while destruction hooks keep creating objects; the rest goes without hooks.
constexpr int kMaxTeardownRounds = 16;

} // namespace

struct World::Impl {
    explicit Impl(World& w) : world(w), routines(w) {}

    // The due time is in scaled seconds, so a time scale of 0 holds the countdown. The handle lets
    // an entry lapse when its target is destroyed earlier.
    struct Delayed {
        Ref<Object> target;
        double due;
    };
    struct Hook {
        int token;
        Phase phase;
        std::function<void()> run;
        bool removed = false;
    };

    World& world;
    // Owns the root objects, while the world's rootList gives their order. Detach and Insert must
    // change both together; the order of this list means nothing.
    std::vector<std::unique_ptr<SceneObject>> ownedRoots;
    // Dense list of behaviours with one per-frame hook; a leaving behaviour leaves a hole (nullptr)
    // that is closed after the next walk, so leaving during a walk is O(1) and safe.
    struct FrameList {
        // The behaviour's position in this list, -1 when not listed.
        int Behaviour::*slot;
        // Set by the base version of the hook: the behaviour has nothing to call.
        bool Behaviour::*noHook;
        std::vector<Behaviour*> items;
        size_t holes = 0;
        // Set while RunFrameList goes through the items by index; closing holes at that time would
        // shift behaviours under the walk, skipping some of them.
        bool walking = false;
    };
    FrameList frameList{&Behaviour::frameSlot, &Behaviour::noFrameHook, {}, 0, false};
    FrameList lateList{&Behaviour::lateFrameSlot, &Behaviour::noLateFrameHook, {}, 0, false};
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Delayed> delayed;
    // Destroyed objects whose memory waits until no hook or routine runs.
    std::vector<std::unique_ptr<Object>> graveyard;
    // Held by pointer so that a hook's address stays put when AddHook grows the vector while that
    // very hook is running.
    std::vector<std::unique_ptr<Hook>> hooks;
    // Starts at 1 because AddHook returns 0 when it refuses.
    int nextToken = 1;
    int hookWalks = 0;
    bool hooksRemoved = false;
    bool stepping = false;
    RoutineScheduler routines;

    // ---- hooks of behaviours ----

    void CallHook(Behaviour& b, void (Behaviour::*hook)(), const char* hookName) {
        // Keeps the world off its safe point during the call. A behaviour that destroys itself in
        // the hook goes to the graveyard, so the error report below can still read it.
        DispatchGuard guard(world);
        try {
            (b.*hook)();
        } catch (...) {
            ReportHookException(b, hookName, std::current_exception());
        }
    }

    static void ReportHookException(Behaviour& b, const char* hookName, std::exception_ptr error) {
        Log::Error(std::string(hookName) + " threw: " + DescribeException(error), &b);
    }

    // Brings a behaviour's hooks in line with its state: OnCreated once its object is active,
    // then OnEnabled / OnDisabled as the effective state turns. Safe to call any number of times.
    void Refresh(Behaviour& b) {
        DispatchGuard guard(world);
        SceneObject* o = b.owner;
        if (!o || b.deleting || o->deleting) return;
        if (!b.created) {
            if (!o->activeInHierarchy) return;
            // Set before the call, so a Refresh triggered from inside OnCreated does not call
            // OnCreated a second time.
            b.created = true;
            CallHook(b, &Behaviour::OnCreated, "OnCreated");
            if (b.deleting || o->deleting) return;
        }
        // Computed after OnCreated on purpose: a behaviour that disables itself there does not get
        // OnEnabled.
        const bool want = b.enabled && o->activeInHierarchy;
        if (want && !b.effectivelyEnabled) {
            b.effectivelyEnabled = true;
            CallHook(b, &Behaviour::OnEnabled, "OnEnabled");
            if (b.deleting || o->deleting) return;
            // OnEnabled may have disabled the behaviour again, and it is queued all the same;
            // RunStarts checks the state once more. A behaviour already started skips the queue
            // and is listed directly by the next line.
            if (!b.started) QueueStart(b);
            UpdateListing(b);
        } else if (!want && b.effectivelyEnabled) {
            b.effectivelyEnabled = false;
            // Leaving the lists comes first, so a walk in progress that has not reached this
            // behaviour yet finds a hole and makes no call after OnDisabled.
            Unlist(b);
            CallHook(b, &Behaviour::OnDisabled, "OnDisabled");
        }
    }

    void QueueStart(Behaviour& b) {
        if (b.startQueued || b.started) return;
        b.startQueued = true;
        startQueue.emplace_back(&b);
    }

    // ---- per-frame lists ----

    void UpdateListing(Behaviour& b) {
        const bool want = b.started && b.effectivelyEnabled && !b.IsDestroying();
        if (!want) {
            Unlist(b);
            return;
        }
        List(frameList, b);
        List(lateList, b);
    }

    static void List(FrameList& list, Behaviour& b) {
        // Once the base version of a hook has set its flag, the behaviour stays out of that list
        // for good, even after being disabled and enabled again.
        if (b.*list.noHook || b.*list.slot >= 0) return;
        b.*list.slot = static_cast<int>(list.items.size());
        list.items.push_back(&b);
    }

    void Unlist(Behaviour& b) {
        Unlist(frameList, b);
        Unlist(lateList, b);
    }

    static void Unlist(FrameList& list, Behaviour& b) {
        if (b.*list.slot < 0) return;
        list.items[static_cast<size_t>(b.*list.slot)] = nullptr;
        b.*list.slot = -1;
        ++list.holes;
        // Compacting only when more than half the entries are holes spreads its cost: a list of 10
        // is closed up at the sixth hole. During a walk it is left to the end of RunFrameList.
        if (!list.walking && list.holes > list.items.size() / 2) Compact(list);
    }

    static void Compact(FrameList& list) {
        if (list.holes == 0) return;
        size_t kept = 0;
        for (Behaviour* b : list.items) {
            if (!b) continue;
            // Each survivor's slot must follow its new position, since Unlist clears the entry at
            // that slot without searching. Relative order is kept.
            b->*list.slot = static_cast<int>(kept);
            list.items[kept++] = b;
        }
        list.items.resize(kept);
        list.holes = 0;
    }

    // ---- the frame ----

    void RunStarts() {
        // Behaviours that become enabled during this walk wait for the next Step.
        std::vector<Ref<Behaviour>> batch;
        batch.swap(startQueue);
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            // Cleared before the checks below, so a behaviour skipped here for being disabled can
            // be queued again when it is next enabled.
            b->startQueued = false;
            if (b->started || !b->effectivelyEnabled || b->IsDestroying()) continue;
            b->started = true;
            CallHook(*b, &Behaviour::OnStarted, "OnStarted");
            // OnStarted may have disabled the behaviour, so the listing is decided from its state
            // now. One that is listed here gets its first OnFrame in this same Step.
            if (!b->deleting) UpdateListing(*b);
        }
    }

    // Calls one per-frame hook of every listed behaviour. Behaviours listed during the walk get
    // their first call next frame.
    static void RunFrameList(FrameList& list, void (Behaviour::*hook)(), const char* hookName) {
        list.walking = true;
        const size_t count = list.items.size();
        for (size_t i = 0; i < count; ++i) {
            // Stays readable after its own hook destroyed it: the walk runs inside Step, where the
            // memory waits in the graveyard.
            Behaviour* b = list.items[i];
            if (!b) continue;
            try {
                (b->*hook)();
            } catch (...) {
                ReportHookException(*b, hookName, std::current_exception());
            }
            // The base version ran: nothing to call per frame, drop it for good.
            if (b->*list.noHook && b->*list.slot == static_cast<int>(i)) {
                // The slot check matters: had the hook already unlisted the behaviour, this
                // position would be a counted hole, and counting it twice would make the hole
                // total wrong.
                list.items[i] = nullptr;
                b->*list.slot = -1;
                ++list.holes;
            }
        }
        list.walking = false;
        Compact(list);
    }

    void RunHooks(Phase phase) {
        ++hookWalks;
        // Hooks added during the walk lie beyond this count and wait for the next walk of their
        // phase. One added from Input for Draw therefore still runs in the same frame.
        const size_t count = hooks.size();
        for (size_t i = 0; i < count; ++i) {
            Hook* hook = hooks[i].get();
            if (hook->removed || hook->phase != phase) continue;
            DispatchGuard guard(world);
            try {
                hook->run();
            } catch (...) {
                Log::Error("A frame hook threw: " + DescribeException(std::current_exception()));
            }
        }
        --hookWalks;
        DropRemovedHooks();
    }

    void DropRemovedHooks() {
        // RunHooks indexes into this vector, so entries are erased only when no walk is running;
        // until then the removed flag makes the walk pass over them.
        if (hookWalks > 0 || !hooksRemoved) return;
        hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const auto& h) { return h->removed; }), hooks.end());
        hooksRemoved = false;
    }

    // ---- tree ----

    std::unique_ptr<SceneObject> Detach(SceneObject& o) {
        std::unique_ptr<SceneObject> owned;
        auto& order = o.parent ? o.parent->childList : world.rootList;
        auto& owners = o.parent ? o.parent->ownedChildren : ownedRoots;
        order.erase(std::remove(order.begin(), order.end(), &o), order.end());
        for (auto it = owners.begin(); it != owners.end(); ++it) {
            if (it->get() == &o) {
                // Ownership is taken out before the erase; erasing the entry while it still owned
                // the object would delete the object.
                owned = std::move(*it);
                owners.erase(it);
                break;
            }
        }
        o.parent = nullptr;
        return owned;
    }

    void Insert(std::unique_ptr<SceneObject> owned, SceneObject* parent, int index) {
        SceneObject* raw = owned.get();
        auto& order = parent ? parent->childList : world.rootList;
        auto& owners = parent ? parent->ownedChildren : ownedRoots;
        // A negative index or one past the end appends. With three siblings, -1 and 7 both give
        // position 3, while 1 puts the object between the first and the second.
        const size_t at = (index < 0 || static_cast<size_t>(index) > order.size()) ? order.size()
                                                                                     : static_cast<size_t>(index);
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), raw);
        owners.push_back(std::move(owned));
        raw->parent = parent;
    }

    // Pre-order list of an object and its descendants.
    static void CollectSubtree(SceneObject& top, std::vector<SceneObject*>& out, bool skipDeleting) {
        std::vector<SceneObject*> stack{&top};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            out.push_back(o);
            // Children are pushed last to first so that the first child is popped next. A skipped
            // child takes its whole subtree out of the list.
            for (auto it = o->childList.rbegin(); it != o->childList.rend(); ++it)
                if (!skipDeleting || !(*it)->deleting) stack.push_back(*it);
        }
    }

    static std::vector<Behaviour*> BehavioursOf(SceneObject& o) {
        std::vector<Behaviour*> out;
        for (const auto& c : o.components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
        return out;
    }

    // Children inherit a pending destruction; a child moved away from a destroying parent loses it.
    void RecomputeDestroying(SceneObject& top) {
        std::vector<SceneObject*> objects;
        CollectSubtree(top, objects, false);
        for (SceneObject* o : objects) {
            // Parents come before their children in the list, so the parent's flag read here is
            // already up to date.
            const bool now = o->deleting || o->destroyRequested || (o->parent && o->parent->destroying);
            if (now == o->destroying) continue;
            o->destroying = now;
            for (Behaviour* b : BehavioursOf(*o)) UpdateListing(*b);
        }
    }

    // ---- destruction ----

    void RequestDestroyNow(Object& target) {
        if (auto* o = dynamic_cast<SceneObject*>(&target)) {
            // Already marked, either by an earlier request or through its parent, whose
            // destruction takes this object along; no second queue entry is needed.
            if (o->destroying) return;
            o->destroyRequested = true;
            RecomputeDestroying(*o);
        } else if (auto* c = dynamic_cast<Component*>(&target)) {
            if (c->IsDestroying()) return;
            c->destroying = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) Unlist(*b);
        }
        destroyQueue.emplace_back(&target);
    }

    void RunDestroys() {
        const double now = world.time.time;
        std::vector<Delayed> waiting;
        for (auto& d : delayed) {
            Object* target = d.target.Get();
            if (!target) continue;
            // The tolerance absorbs rounding: with a delay of 1 s, sixty steps of 1/60 s may add
            // up to slightly less than 1 and must still count as due.
            if (now >= d.due - TimeEpsilon) RequestDestroyNow(*target);
            else waiting.push_back(std::move(d));
        }
        // RequestDestroyNow only marks and queues and calls no behaviour hooks, so no hook can add
        // to the delayed list before it is replaced here.
        delayed.swap(waiting);
        for (int round = 0; round < kMaxDestroyRounds && !destroyQueue.empty(); ++round) {
            std::vector<Ref<Object>> batch;
            // Requests made by the hooks of this round land in the emptied queue and are served by
            // the next round, or by the next Step once the rounds are used up.
            batch.swap(destroyQueue);
            for (auto& ref : batch) {
                Object* target = ref.Get();
                if (!target) continue;
                if (auto* o = dynamic_cast<SceneObject*>(target)) {
                    if (!o->deleting) DestroyObjectNow(*o, true);
                } else if (auto* c = dynamic_cast<Component*>(target)) {
                    if (!c->deleting && !c->owner->deleting) DestroyComponentNow(*c);
                }
            }
        }
    }

    // OnDisabled of every behaviour of the tree, its routines stopped, OnDestroyed, then the tree
    // leaves the world and its handles read empty; the memory goes at the next safe point.
    void DestroyObjectNow(SceneObject& top, bool runHooks) {
        DispatchGuard guard(world);
        std::vector<SceneObject*> objects;
        // Parts whose own destruction already runs (a nested request from a hook) are left to it.
        CollectSubtree(top, objects, true);
        // Components cannot be added to or removed from a deleting object, so this list holds.
        std::vector<Behaviour*> behaviours;
        for (SceneObject* o : objects) {
            // The whole tree is marked before any hook runs, so a hook that tries to create a
            // child in it, move part of it or destroy it again is turned away.
            o->deleting = true;
            o->destroying = true;
            for (const auto& c : o->components) {
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                    Unlist(*b);
                    behaviours.push_back(b);
                }
            }
        }
        for (Behaviour* b : behaviours) {
            if (b->deleting || !b->effectivelyEnabled) continue;
            b->effectivelyEnabled = false;
            if (runHooks) CallHook(*b, &Behaviour::OnDisabled, "OnDisabled");
        }
        // Runs after OnDisabled, so routines started from that hook are stopped too, and before
        // OnDestroyed.
        for (Behaviour* b : behaviours)
            if (!b->deleting) routines.StopAll(*b);
        if (runHooks) {
            // A behaviour whose object was never active had no OnCreated, and so gets no
            // OnDestroyed either.
            for (Behaviour* b : behaviours)
                if (!b->deleting && b->created) CallHook(*b, &Behaviour::OnDestroyed, "OnDestroyed");
        }
        // Detached only after the hooks, which can therefore still reach the parent and siblings.
        std::unique_ptr<SceneObject> owned = Detach(top);
        for (SceneObject* o : objects) {
            for (const auto& c : o->components) {
                c->deleting = true;
                *c->LifeCell() = nullptr;
            }
            *o->LifeCell() = nullptr;
        }
        // The top object owns its descendants through ownedChildren, so this one entry keeps the
        // memory of the whole subtree.
        if (owned) graveyard.push_back(std::move(owned));
    }

    void DestroyComponentNow(Component& c) {
        DispatchGuard guard(world);
        c.deleting = true;
        c.destroying = true;
        if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            Unlist(*b);
            if (b->effectivelyEnabled) {
                b->effectivelyEnabled = false;
                CallHook(*b, &Behaviour::OnDisabled, "OnDisabled");
            }
            routines.StopAll(*b);
            if (b->created) CallHook(*b, &Behaviour::OnDestroyed, "OnDestroyed");
        }
        auto& list = c.owner->components;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == &c) {
                // Taken out of the list before the erase, so the component outlives its removal
                // and is freed with the graveyard, not under a hook that may be running in it.
                std::unique_ptr<Component> owned = std::move(*it);
                list.erase(it);
                c.owner->componentsVersion = SceneObject::NewComponentsVersion();
                *owned->LifeCell() = nullptr;
                graveyard.push_back(std::move(owned));
                break;
            }
        }
    }

    void FlushGraveyard() {
        // Destructors of user types may destroy more; take turns until nothing is left.
        while (!graveyard.empty()) {
            // Emptied through a local batch because a destructor may push into the graveyard,
            // which must not happen to a vector that is being cleared.
            std::vector<std::unique_ptr<Object>> batch;
            batch.swap(graveyard);
            batch.clear();
        }
    }

    bool AtSafePoint() const { return world.dispatchDepth == 0 && !stepping; }
};

World::World() : impl(std::make_unique<Impl>(*this)) {
    // The newest world becomes current; when it goes, the one created before it that is still
    // alive takes over again.
    LiveWorlds().push_back(this);
    ++TimeDetail::frameStamp;
}

World::~World() {
    for (int round = 0; round < kMaxTeardownRounds && !rootList.empty(); ++round) {
        // Handles, not pointers: the hooks of one root may destroy another, which then reads as
        // null below.
        std::vector<Ref<SceneObject>> roots(rootList.begin(), rootList.end());
        for (auto& ref : roots)
            if (SceneObject* o = ref.Get(); o && !o->deleting) impl->DestroyObjectNow(*o, true);
    }
    if (!rootList.empty()) {
        Log::Error("World teardown: destruction hooks kept creating objects; the rest is released without hooks");
        while (!rootList.empty()) impl->DestroyObjectNow(*rootList.front(), false);
    }
    // Done while the world is still listed and impl still exists, because destructors of user
    // types may call back into the world.
    impl->FlushGraveyard();
    auto& worlds = LiveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
    ++TimeDetail::frameStamp;
    impl.reset();
}

World* World::Current() {
    auto& worlds = LiveWorlds();
    return worlds.empty() ? nullptr : worlds.back();
}

void World::Step(double dt) {
    // A nested Step would advance time and walk the same lists again in the middle of a frame, so
    // it is refused from any hook or routine.
    if (impl->stepping || dispatchDepth > 0) {
        Log::Error("World::Step refused: called from inside a frame");
        return;
    }
    if (!std::isfinite(dt) || dt < 0.0) {
        Log::Warning("World::Step: a frame time of " + std::to_string(dt) + " s counts as 0");
        // The frame still runs in full: hooks are called and the frame count rises, only time
        // stands still.
        dt = 0.0;
    }
    {
        impl->stepping = true;
        DispatchGuard guard(*this);
        time.unscaledDeltaTime = dt;
        // At a time scale of 0.5, a dt of 0.02 adds 0.01 to the scaled time and 0.02 to the
        // unscaled time.
        time.deltaTime = dt * time.timeScale;
        time.unscaledTime += dt;
        time.time += time.deltaTime;
        ++time.frameCount;
        if (Current() == this) ++TimeDetail::frameStamp;

        // Starts come first so OnStarted precedes the first OnFrame. Late hooks follow the
        // routines and see what those changed, and destruction comes last, so objects marked
        // during the frame are still in the tree for Draw and EndOfFrame.
        impl->RunStarts();
        impl->RunHooks(Phase::Input);
        impl->RunFrameList(impl->frameList, &Behaviour::OnFrame, "OnFrame");
        impl->routines.RunFrame();
        impl->RunFrameList(impl->lateList, &Behaviour::OnLateFrame, "OnLateFrame");
        impl->RunHooks(Phase::Draw);
        impl->routines.RunEndOfFrame();
        impl->RunHooks(Phase::EndOfFrame);
        impl->RunDestroys();
        impl->stepping = false;
    }
    // Placed after the block so that the guard is released and stepping is false before user
    // destructors run.
    impl->FlushGraveyard();
}

// Infinity and NaN also become 0, which keeps them from spreading into the scaled time at the next
// Step.
void World::SetTimeScale(double scale) { time.timeScale = (std::isfinite(scale) && scale > 0.0) ? scale : 0.0; }

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    if (parent && parent->world != this) {
        Log::Error("CreateObject refused: the parent belongs to another world", parent);
        return nullptr;
    }
    if (parent && parent->deleting) {
        Log::Error("CreateObject refused: the parent is being destroyed", parent);
        return nullptr;
    }
    std::unique_ptr<SceneObject> owned(new SceneObject(this, std::move(name)));
    SceneObject* raw = owned.get();
    raw->activeInHierarchy = parent ? parent->activeInHierarchy : true;
    // A parent that is only marked for destruction still accepts children; they inherit the mark
    // and go with it.
    raw->destroying = parent && parent->destroying;
    impl->Insert(std::move(owned), parent, -1);
    return raw;
}

namespace {

// The world a scene object or component belongs to; nullptr for other objects.
World* WorldOf(Object& target, SceneObject*& asObject, Component*& asComponent) {
    asObject = dynamic_cast<SceneObject*>(&target);
    asComponent = asObject ? nullptr : dynamic_cast<Component*>(&target);
    if (asObject) return asObject->GetWorld();
    if (asComponent) return asComponent->GetWorld();
    return nullptr;
}

} // namespace

void World::Destroy(Object* target, double delaySeconds) {
    if (!target) return;
    SceneObject* o = nullptr;
    Component* c = nullptr;
    if (WorldOf(*target, o, c) != this) {
        Log::Warning("Destroy ignored: not a scene object or component of this world", target);
        return;
    }
    // The world check above passed, so exactly one of the two pointers is set and the component
    // can be read when there is no object.
    if (o ? o->destroying : c->IsDestroying()) return;
    if (delaySeconds > 0.0) {
        // The target is not marked yet and keeps running until it is due. Repeated calls each add
        // an entry; the earliest one takes effect and the rest lapse.
        impl->delayed.push_back({Ref<Object>(target), time.time + delaySeconds});
        return;
    }
    impl->RequestDestroyNow(*target);
}

void World::DestroyImmediate(Object* target) {
    if (!target) return;
    SceneObject* o = nullptr;
    Component* c = nullptr;
    if (WorldOf(*target, o, c) != this) {
        Log::Warning("DestroyImmediate ignored: not a scene object or component of this world", target);
        return;
    }
    if (o) {
        if (!o->deleting) impl->DestroyObjectNow(*o, true);
    } else if (!c->deleting && !c->owner->deleting) {
        impl->DestroyComponentNow(*c);
    }
    // The hooks have run by now even in the middle of a frame, but the memory is released here
    // only outside one; otherwise it waits for a later flush.
    if (impl->AtSafePoint()) impl->FlushGraveyard();
}

namespace {

SceneObject* FindNamed(const std::vector<SceneObject*>& list, std::string_view name) {
    for (SceneObject* o : list) {
        // Depth first in sibling order: an object is tested before its descendants, and those
        // before its next sibling. Inactive objects are found too.
        if (o->Name() == name) return o;
        if (SceneObject* found = FindNamed(o->Children(), name)) return found;
    }
    return nullptr;
}

} // namespace

SceneObject* World::FindByName(std::string_view name) const { return FindNamed(rootList, name); }

SceneObject* World::FindByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return SceneObject::FindIn(rootList, path);
}

namespace {

void CollectTagged(SceneObject* object, std::string_view tag, std::vector<SceneObject*>& out) {
    // An inactive or destroying object ends the search of its whole subtree, as its descendants
    // share that state.
    if (!object->ActiveInHierarchy() || object->IsDestroying()) return;
    if (object->Tag() == tag) out.push_back(object);
    for (SceneObject* child : object->Children()) CollectTagged(child, tag, out);
}

} // namespace

std::vector<SceneObject*> World::FindActiveWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    const std::vector<SceneObject*> roots = rootList; // a copy: nothing may change it under the walk
    for (SceneObject* root : roots) CollectTagged(root, tag, found);
    return found;
}

void World::ClearScene() {
    // Collected before anything is destroyed, because destruction and its hooks change rootList.
    // Roots created by those hooks are not in this list and stay.
    std::vector<Ref<SceneObject>> doomed;
    for (SceneObject* o : rootList)
        if (!o->survivesSceneLoad) doomed.emplace_back(o);
    for (auto& ref : doomed)
        if (SceneObject* o = ref.Get(); o && !o->deleting) impl->DestroyObjectNow(*o, true);
    if (impl->AtSafePoint()) impl->FlushGraveyard();
}

int World::AddHook(Phase phase, std::function<void()> hook) {
    if (!hook) {
        Log::Error("AddHook: no function given");
        return 0;
    }
    const int token = impl->nextToken++;
    auto entry = std::make_unique<Impl::Hook>();
    entry->token = token;
    entry->phase = phase;
    entry->run = std::move(hook);
    impl->hooks.push_back(std::move(entry));
    return token;
}

void World::RemoveHook(int token) {
    for (auto& hook : impl->hooks) {
        if (hook->token == token && !hook->removed) {
            // Only flagged here, so a hook can remove itself while it runs. An unknown or already
            // removed token changes nothing.
            hook->removed = true;
            impl->hooksRemoved = true;
        }
    }
    impl->DropRemovedHooks();
}

RoutineScheduler& World::Routines() { return impl->routines; }

void World::ComponentAttached(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) impl->Refresh(*b);
}

void World::RefreshBehaviour(Behaviour& behaviour) { impl->Refresh(behaviour); }

void World::ActivationChanged(SceneObject& top) {
    DispatchGuard guard(*this);
    // New flags first, for the whole subtree, so every hook sees the final state.
    std::vector<SceneObject*> changed;
    std::vector<std::pair<SceneObject*, bool>> stack{{&top, top.parent ? top.parent->activeInHierarchy : true}};
    while (!stack.empty()) {
        auto [o, parentActive] = stack.back();
        stack.pop_back();
        // An object is active only if its own flag and all its ancestors' flags are set: a child
        // switched on under an inactive parent stays inactive.
        const bool now = o->activeSelf && parentActive;
        if (now == o->activeInHierarchy) continue; // nothing below changes either
        o->activeInHierarchy = now;
        changed.push_back(o);
        for (auto it = o->childList.rbegin(); it != o->childList.rend(); ++it) stack.emplace_back(*it, now);
    }
    if (changed.empty()) return;
    // Deactivation ends the routines of every behaviour of the object, enabled or not.
    for (SceneObject* o : changed) {
        if (o->activeInHierarchy || o->deleting) continue;
        for (Behaviour* b : Impl::BehavioursOf(*o))
            if (!b->deleting) impl->routines.StopAll(*b);
    }
    for (SceneObject* o : changed) {
        // A hook called for an earlier object may have destroyed this one; the guard above keeps
        // its memory, so the flag can still be read.
        if (o->deleting) continue;
        for (Behaviour* b : Impl::BehavioursOf(*o)) impl->Refresh(*b);
    }
}

bool World::MoveObject(SceneObject& object, SceneObject* newParent, int siblingIndex) {
    if (object.deleting) {
        Log::Error("SetParent refused: the object is being destroyed", &object);
        return false;
    }
    if (newParent) {
        if (newParent->world != this) {
            Log::Error("SetParent refused: the new parent belongs to another world", &object);
            return false;
        }
        // Starts at the new parent itself, which also catches an object being moved under itself.
        // Without this check the tree could close into a loop cut off from the roots.
        for (const SceneObject* p = newParent; p; p = p->parent) {
            if (p == &object) {
                Log::Error("SetParent refused: an object cannot move under itself or its own descendant", &object);
                return false;
            }
        }
        if (newParent->deleting) {
            Log::Error("SetParent refused: the new parent is being destroyed", &object);
            return false;
        }
    }
    std::unique_ptr<SceneObject> owned = impl->Detach(object);
    // The index counts siblings after the object was taken out: moving A to index 1 among A, B, C
    // inserts it into B, C and gives B, A, C.
    impl->Insert(std::move(owned), newParent, siblingIndex);
    impl->RecomputeDestroying(object);
    // Comes last because it may call hooks, which then find the position and the destroying flags
    // settled. If the effective activity is unchanged, it calls none.
    ActivationChanged(object);
    return true;
}

} // namespace Engine
