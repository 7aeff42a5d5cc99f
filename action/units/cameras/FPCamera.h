#pragma once

#include "action/units/cameras/CameraBehaviour.h"

#include <glm/glm.hpp>

namespace Qorv {

/// A plain pointer-look camera: Message::Axis per axis (Mouse_X turns the rig's yaw, Mouse_Y its
/// pitch, held to [-85, 85] degrees) at `sensitive` degrees per second per unit of axis. It locks
/// the pointer to the view when it starts.
class FPCamera : public CameraBehaviour {
public:
    /// Degrees per second per unit of axis for yaw (x) and pitch (y).
    glm::vec2 sensitive{10.0f, 5.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        CameraBehaviour::DeclareFields(v);
        QORV_FIELD(v, sensitive);
    }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The rig's local angles as last set.
    glm::vec3 LocalAngles() const { return localEuler; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    glm::vec3 localEuler{0.0f};
    glm::vec2 axis{0.0f};
};

} // namespace Qorv
