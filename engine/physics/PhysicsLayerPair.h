#pragma once

#include "engine/Fields.h"

#include <string>

namespace Engine {

/// Two named layers whose colliders pass through each other.
struct PhysicsLayerPair {
    std::string a;
    std::string b;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, a);
        QORV_FIELD(v, b);
    }
};

} // namespace Engine
