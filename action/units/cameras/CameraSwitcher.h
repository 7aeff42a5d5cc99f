#pragma once

#include "action/units/contracts/ICamera.h"
#include "action/units/contracts/ICameraSwitcher.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// The camera switch service (StaticType::CameraSwitcher). Every camera registers with it; the
/// one that says IsMain becomes the current and the main camera. While the switcher's object is
/// active the camera button (SwitchCamera, Down) turns to the next registered camera, wrapping
/// round. Objects tagged `slotsTag` are extra viewpoints: each gets a camera (culling mask
/// `cullingMask`) and a SimpleCamera when it has none. The switcher is hidden after every level
/// load (once the slots are found) and on Respawn, shown on Destroy (a unit's death); hiding it
/// switches back to the main camera. It survives scene loads.
///
/// Designer fields: slotsTag, cullingMask.
class CameraSwitcher : public SceneBehaviourBase, public StaticService, public ICameraSwitcher {
public:
    std::string slotsTag = "CameraSlot";
    /// Culling mask of the cameras it adds to slots.
    int32_t cullingMask = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, slotsTag);
        QORV_FIELD(v, cullingMask);
    }

    /// "[CameraSwitcher] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CameraSwitcher; }
    bool IsEmpty() const override { return false; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Appends the camera once; a main camera becomes the current and the main one. A camera that
    /// is not an engine object cannot be watched and is refused with an error line.
    void AddCamera(ICamera* camera) override;
    /// Removes it; the current and main camera are cleared when they are that camera.
    void RemoveCamera(ICamera* camera) override;

    /// Moves from the current camera by direction (nothing while the switcher is hidden or has
    /// no cameras; without a current camera it starts from -1).
    void NextCamera(int direction);
    /// Switches to the camera at index: an index at or past the count is 0, a negative one the last.
    void SwitchCameras(int index);
    /// Deactivates the current camera and activates camera (nullptr: none).
    void SwitchCameras(ICamera* camera);
    /// A camera for every active object tagged slotsTag.
    void FindSlots();
    /// Adds a camera (with cullingMask) and a SimpleCamera (registered here) to the object when it
    /// lacks them.
    void CreateCameraInSlot(Engine::SceneObject* object);

    /// The registered cameras in order (destroyed ones left out).
    std::vector<ICamera*> Cameras() const;
    ICamera* CurrentCamera() const { return currentCamera.Get(); }
    ICamera* MainCamera() const { return mainCamera.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    int IndexOf(const ICamera* camera) const;

    std::vector<Engine::Ref<ICamera>> cameras;
    Engine::Ref<ICamera> currentCamera;
    Engine::Ref<ICamera> mainCamera;
};

/// The switch service's registration steps the cameras share; both are skipped when there is no
/// switch service.
namespace CameraSwitching {
void Join(ICamera* camera);
void Leave(ICamera* camera);
} // namespace CameraSwitching

} // namespace Qorv
