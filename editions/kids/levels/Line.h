#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {

/// A designer marker of a maze's straight piece, from p0 to p1; nothing reads it.
///
/// Designer fields: "p0", "p1".
class Line : public Engine::Behaviour {
public:
    glm::vec3 p0{0.0f};
    glm::vec3 p1{0.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, p0);
        QORV_FIELD(v, p1);
    }
};

} // namespace Qorv::ZIVIDA
