#pragma once

#include "engine/Fields.h"
#include "engine/physics/PhysicsLayerName.h"
#include "engine/physics/PhysicsLayerPair.h"

#include <string>
#include <vector>

namespace Engine {

/// Physics layers by name and their collision matrix, as a game's designer data holds them:
///
///   {"layers": [{"layer": 16, "name": "Neutral"}, ...], "ignore": [{"a": "Neutral", "b": "Neutral"}]}
///
/// Apply names the layers in the engine's table (LayerMask) and sets the matrix (Physics) among
/// them: the listed pairs pass through each other, every other pair of the listed layers
/// collides. Layers not listed keep their names and their rows of the matrix.
struct PhysicsLayers {
    std::vector<PhysicsLayerName> layers;
    std::vector<PhysicsLayerPair> ignore;

    /// Names the layers, then sets the matrix. A name some layer already has keeps that layer; else
    /// it takes the layer asked for when that one has no name, else the first unnamed layer from 8
    /// up. A name that finds no layer, and a pair naming a layer not listed, are reported (error
    /// line) and left out; false then.
    bool Apply() const;
    /// The layer a listed name ended on, -1 for a name not listed or not applied.
    int LayerOf(const std::string& name) const;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, layers);
        QORV_FIELD(v, ignore);
    }
};

} // namespace Engine
