#pragma once

#include "action/units/contracts/ModelPointType.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv {

/// The pose of a model at one kind of point (design data): local position and angles in degrees.
struct ModelPointSettings {
    std::string name = "ThirdPerson";
    ModelPointType type = ModelPointType::ThirdPerson;
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEuler{0.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, type);
        QORV_FIELD(v, localPosition);
        QORV_FIELD(v, localEuler);
    }
};

} // namespace Qorv
