#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class RoutineScheduler;

/// A component with the lifecycle hooks. Override what you need; only behaviours that override
/// OnFrame or OnLateFrame are visited per frame (the base versions unlist the behaviour the first
/// time they run, so a behaviour without per-frame hooks costs nothing per frame).
///
/// Order: OnCreated once when its object is (or first becomes) active in the hierarchy, then
/// OnEnabled while enabled; OnStarted at the start of the next Step; then OnFrame and OnLateFrame
/// every frame while active and enabled; OnDisabled whenever that ends (also before destruction);
/// OnDestroyed last, only if OnCreated ran. An exception escaping a hook is logged and the frame
/// goes on.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    /// Own enabled flag.
    bool Enabled() const { return enabled; }
    /// Enables or disables the behaviour (OnEnabled / OnDisabled when the effective state changes).
    /// Disabling alone does not stop its routines; deactivating its object does.
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine on this behaviour: runs it to its first wait now. A behaviour that is not
    /// active and enabled, or is being destroyed, does not start it (logs an error, gives an empty
    /// handle).
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this behaviour (no-op for an ended or foreign handle).
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine of this behaviour.
    void StopAllRoutines();

protected:
    /// Synchronously at creation (AddComponent on an active object), instantiation, or first
    /// activation of its object.
    virtual void OnCreated() {}
    /// When the behaviour becomes effectively enabled (after OnCreated the first time).
    virtual void OnEnabled() {}
    /// When the behaviour stops being effectively enabled (also before destruction).
    virtual void OnDisabled() {}
    /// Once, at the start of the next frame step after it was created and enabled.
    virtual void OnStarted() {}
    /// Every frame while active and enabled. An override must not call this base version: it marks
    /// the behaviour as having no per-frame hook.
    virtual void OnFrame();
    /// Every frame after OnFrame and the frame routines (same rule about the base version).
    virtual void OnLateFrame();
    /// When the behaviour is destroyed (only if OnCreated ran).
    virtual void OnDestroyed() {}

private:
    friend class World;
    friend class SceneObject;
    friend class RoutineScheduler;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool effectivelyEnabled = false;
    // Set by the base hooks the first time they run: the behaviour does not override them.
    bool noFrameHook = false;
    bool noLateFrameHook = false;
    // Waiting in the world's list of pending OnStarted calls.
    bool startQueued = false;
    // Positions in the world's dense per-frame lists, -1 when not listed.
    int frameSlot = -1;
    int lateFrameSlot = -1;
    // Routines started on this behaviour that still run (children are held by their parents).
    std::vector<std::shared_ptr<RoutineState>> routines;
};

} // namespace Engine
