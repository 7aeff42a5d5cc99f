#pragma once

#include "action/units/contracts/ICamera.h"
#include "action/units/contracts/ICameraEffecter.h"
#include "core/contracts/IMainCamera.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Object.h"

#include <string>

namespace Qorv {

/// What the shooter and menu cameras share: a main-camera service (StaticType::MainCamera, never
/// empty) that is also a main camera of the switch service. Registering and unregistering are the
/// kinds' own (RegisterMain from the creation hook, UnregisterInstance from the destruction hook):
/// the entry does not survive scene loads and is removed only while it is still this camera's.
class SwitchableMainCamera : public SceneBehaviourBase, public StaticService, public IMainCamera, public ICamera {
public:
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    bool IsEmpty() const override { return false; }

    bool IsMain() const override { return true; }
    /// The zoom effecter of the camera, or nullptr.
    virtual ICameraEffecter* Effecter() const { return nullptr; }
    /// AddCamera / RemoveCamera of the switch service, skipped without one.
    void RegisterInSwitcher() override;
    void UnRegisterInSwitcher() override;

protected:
    /// Registers under MainCamera without keeping the object across scene loads: a camera belongs
    /// to its level, so battle after battle leaves one camera.
    void RegisterMain() { SaveInstance(); }
    /// "[" + kind + "] " + the object's name.
    std::string Describe(const char* kind) const;
};

} // namespace Qorv
