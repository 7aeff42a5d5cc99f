#pragma once

#include "engine/Fields.h"

#include <string>

namespace Engine {

/// A named physics layer as designer data gives it: the layer wanted for the name (-1: any free
/// one).
struct PhysicsLayerName {
    int layer = -1;
    std::string name;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, layer);
        QORV_FIELD(v, name);
    }
};

} // namespace Engine
