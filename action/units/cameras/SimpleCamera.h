#pragma once

#include "action/units/contracts/ICamera.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"

#include <string>

namespace Qorv {

/// A viewpoint of the camera switch service: the object's camera (one is added when it has none),
/// off until the switcher turns to it. It joins the switcher when it starts and leaves it when
/// destroyed.
class SimpleCamera : public SceneBehaviourBase, public ICamera {
public:
    std::string Name() const override;
    bool IsMain() const override { return false; }
    void RegisterInSwitcher() override;
    void UnRegisterInSwitcher() override;
    /// Enables or disables its camera.
    void Activate(bool on) override;

    Engine::Camera* Camera() const { return camera.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Camera> camera;
};

} // namespace Qorv
