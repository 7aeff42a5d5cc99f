#pragma once

#include "action/weapons/contracts/IAimingTarget.h"
#include "core/components/SceneBehaviourBase.h"


namespace Qorv {

/// A target of the aim assist on a unit. When it starts it takes its own object as its
/// transform and joins the aiming targets service (none: it stays unregistered); when destroyed
/// it leaves the service and calls OnDestroyEvent. The hit points system calls Send when the unit
/// dies, so a lock on it ends.
class AimingTarget : public SceneBehaviourBase, public IAimingTarget {
public:
    Engine::Callbacks<>& OnDestroyEvent() override { return onDestroyEvent; }
    /// Its own object once started; nullptr before.
    Engine::SceneObject* Transform() const override { return transform.Get(); }
    /// Calls the handlers of OnDestroyEvent.
    void Send() override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Callbacks<> onDestroyEvent;
    Engine::Ref<Engine::SceneObject> transform;
};

} // namespace Qorv
