#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class RoutineScheduler;

/// The running game: every scene object, the frame step and its time. One world is current at a
/// time (the last one constructed that still lives); Time and components reach it through Current().
///
/// Step(dt) runs, in this order: advance time; pending OnStarted; input events (hook list);
/// OnFrame; routines waiting a frame or whose seconds are due; OnLateFrame; draw (hook list);
/// end-of-frame routines; end-of-frame hooks; deferred destroys.
///
/// Objects may be created, destroyed, activated and moved from inside any hook or routine: lists
/// are walked so that none of that invalidates the walk, and the memory of an object destroyed
/// during a frame is released only once no hook or routine is running.
class World {
public:
    World();
    /// Destroys every object (their OnDisabled and OnDestroyed run).
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world, or nullptr.
    static World* Current();

    /// Runs one frame of dt unscaled seconds. A negative or non-finite dt counts as 0; a Step
    /// called from inside a hook or routine is refused (logged).
    void Step(double dt);
    /// Time of this world.
    const TimeState& GetTime() const { return time; }
    /// Multiplier from unscaled to scaled time from the next Step on; negative or NaN counts as 0.
    void SetTimeScale(double scale);

    /// Creates an active object, a root or under parent (at the end of its children). Gives nullptr
    /// (and logs) for a parent of another world or one whose destruction is running.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Asks for the object (with its children) or the component to be destroyed at the end of this
    /// frame, or once delaySeconds of scaled time have passed. Null, a foreign or an already
    /// destroying object is ignored. Of several delayed requests for one object the first due wins.
    void Destroy(Object* target, double delaySeconds = 0.0);
    /// Destroys now (tests and world teardown); hooks run as for a deferred destroy.
    void DestroyImmediate(Object* target);

    /// Root objects in order.
    const std::vector<SceneObject*>& Roots() const { return rootList; }
    /// First object with this name anywhere (active or not), depth first over the roots, or nullptr.
    SceneObject* FindByName(std::string_view name) const;
    /// Object by absolute path "Root/Child" ("/Root/Child" too), or nullptr.
    SceneObject* FindByPath(std::string_view path) const;
    /// The active objects with the tag, depth first in child order from each root in turn;
    /// objects being destroyed are left out.
    std::vector<SceneObject*> FindActiveWithTag(std::string_view tag) const;

    /// Destroys now every root object that does not survive scene loads (used by scene loading).
    void ClearScene();

    /// Hooks run at fixed points of the frame (input, draw, end of frame). Each returns a token for
    /// removal; a hook added while its list runs waits for the next frame.
    enum class Phase { Input, Draw, EndOfFrame };
    /// Adds a hook; an exception escaping it is logged and the frame goes on.
    int AddHook(Phase phase, std::function<void()> hook);
    /// Removes a hook by its token (unknown tokens are ignored); takes effect at once.
    void RemoveHook(int token);

    /// The routine scheduler of this world.
    RoutineScheduler& Routines();

private:
    friend class SceneObject;
    friend class Component;
    friend class Behaviour;
    friend class RoutineScheduler;
    struct Impl;

    // While one lives, hooks or routines are running: memory of destroyed objects is kept.
    struct DispatchGuard {
        explicit DispatchGuard(World& w) : world(w) { ++world.dispatchDepth; }
        ~DispatchGuard() { --world.dispatchDepth; }
        DispatchGuard(const DispatchGuard&) = delete;
        DispatchGuard& operator=(const DispatchGuard&) = delete;
        World& world;
    };

    // Entry points for SceneObject and Behaviour (implemented in World.cpp).
    void ComponentAttached(Component& component);
    void ActivationChanged(SceneObject& top);
    void RefreshBehaviour(Behaviour& behaviour);
    bool MoveObject(SceneObject& object, SceneObject* newParent, int siblingIndex);

    std::unique_ptr<Impl> impl;
    TimeState time;
    std::vector<SceneObject*> rootList;
    int dispatchDepth = 0;
};

} // namespace Engine
