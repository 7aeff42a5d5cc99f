#pragma once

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
class RoutineScheduler;

/// The running game: every scene object, the frame step and its time. One world is current at a
/// time (the last one constructed that still lives); Time and components reach it through Current().
///
/// Step(dt) runs, in this order: advance time; pending OnStarted; input events (hook list);
/// OnFrame; routines waiting a frame or whose seconds are due; OnLateFrame; draw (hook list);
/// end-of-frame routines; end-of-frame hooks; deferred destroys.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world, or nullptr.
    static World* Current();

    /// Runs one frame of dt unscaled seconds.
    void Step(double dt);
    /// Time of this world.
    const TimeState& GetTime() const { return time; }
    void SetTimeScale(double scale);

    /// Creates an active object, a root or under parent (at the end of its children).
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Asks for the object (with its children) or the component to be destroyed at the end of this
    /// frame, or once delaySeconds of scaled time have passed. Null, a foreign or an already
    /// destroying object is ignored.
    void Destroy(Object* target, double delaySeconds = 0.0);
    /// Destroys now (tests and world teardown); hooks run as for a deferred destroy.
    void DestroyImmediate(Object* target);

    /// Root objects in order.
    const std::vector<SceneObject*>& Roots() const { return rootList; }
    /// First object with this name anywhere (active or not), depth first over the roots, or nullptr.
    SceneObject* FindByName(std::string_view name) const;
    /// Object by absolute path "Root/Child" ("/Root/Child" too), or nullptr.
    SceneObject* FindByPath(std::string_view path) const;

    /// Destroys every root object that does not survive scene loads (used by scene loading).
    void ClearScene();

    /// Hooks run at fixed points of the frame (input, draw, end of frame). Each returns a token for
    /// removal; a hook added while its list runs waits for the next frame.
    enum class Phase { Input, Draw, EndOfFrame };
    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int token);

    /// The routine scheduler of this world.
    RoutineScheduler& Routines();

private:
    friend class SceneObject;
    friend class Behaviour;
    struct Impl;
    std::unique_ptr<Impl> impl;
    TimeState time;
    std::vector<SceneObject*> rootList;
};

} // namespace Engine
