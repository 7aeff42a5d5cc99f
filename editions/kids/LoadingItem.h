#pragma once

#include "engine/Fields.h"

#include <glm/glm.hpp>
#include <string>

namespace Qorv::ZIVIDA {

/// An object a level item attaches to itself: the template at path, made as its child at localPos
/// with localScale. Designer fields: "path", "localPos" ((0, 0, 0)), "localScale" ((0, 0, 0)).
struct LoadingItem {
    std::string path;
    glm::vec3 localPos{0.0f};
    glm::vec3 localScale{0.0f};

    const std::string& Path() const { return path; }
    glm::vec3 LocalPos() const { return localPos; }
    glm::vec3 LocalScale() const { return localScale; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, path);
        QORV_FIELD(v, localPos);
        QORV_FIELD(v, localScale);
    }
};

} // namespace Qorv::ZIVIDA
