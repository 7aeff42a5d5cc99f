#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "ui/pages/Window.h"

#include <glm/glm.hpp>

namespace Qorv {

/// Shows its object's placement for inspection: every frame, after the others, it copies the
/// world and local position, rotation (Euler angles in degrees) and scale into its fields.
class DebugTransform : public Engine::Behaviour {
public:
    glm::vec3 globalPosition{0.0f};
    glm::vec3 localPosition{0.0f};
    glm::vec3 globalRotation{0.0f};
    glm::vec3 localRotation{0.0f};
    glm::vec3 globalScale{1.0f};
    glm::vec3 localScale{1.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, globalPosition);
        QORV_FIELD(v, localPosition);
        QORV_FIELD(v, globalRotation);
        QORV_FIELD(v, localRotation);
        QORV_FIELD(v, globalScale);
        QORV_FIELD(v, localScale);
    }

protected:
    void OnLateFrame() override;
};

} // namespace Qorv
