/*
 * Turns designer data into engine layer names and collision matrix entries. Apply first settles a
 * number for each name, then makes the listed layers collide with one another, and last switches
 * off the ignored pairs. Names live in LayerMask's table, so LayerOf looks them up there.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Engine {

namespace {

// The first layer from 8 up (the lower ones are the engine's own) that has no name, or -1.
int FreeLayer() {
    // Names set earlier in the same Apply already count as taken, so two new names cannot get the
    // same layer.
    for (int layer = 8; layer < 32; ++layer)
        if (LayerMask::LayerToName(layer).empty()) return layer;
    return -1;
}

bool Listed(const std::vector<PhysicsLayerName>& layers, const std::string& name) {
    return std::any_of(layers.begin(), layers.end(), [&](const PhysicsLayerName& l) { return l.name == name; });
}

} // namespace

bool PhysicsLayers::Apply() const {
    bool complete = true;
    std::vector<int> numbers;
    for (const PhysicsLayerName& entry : layers) {
        int layer = LayerMask::NameToLayer(entry.name);
        // An entry wanting 16 gets it if 16 is unnamed; if it is taken, or the wish is -1 or 40,
        // the search from 8 decides.
        if (layer < 0 && !entry.name.empty()) {
            const bool wantedFree = entry.layer >= 0 && entry.layer < 32 && LayerMask::LayerToName(entry.layer).empty();
            layer = wantedFree ? entry.layer : FreeLayer();
            if (layer >= 0 && !LayerMask::SetLayerName(layer, entry.name)) layer = -1;
        }
        if (layer < 0) {
            Log::Error("Physics layers: no layer for \"" + entry.name + "\"; it is left out");
            complete = false;
            continue;
        }
        numbers.push_back(layer);
    }
    // Starting j at i includes each layer with itself: 16 and 17 give 16-16, 16-17 and 17-17. This
    // clears earlier ignores, so it must run before the pairs below.
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i; j < numbers.size(); ++j) Physics::IgnoreLayerCollision(numbers[i], numbers[j], false);
    for (const PhysicsLayerPair& pair : ignore) {
        const int a = Listed(layers, pair.a) ? LayerMask::NameToLayer(pair.a) : -1;
        const int b = Listed(layers, pair.b) ? LayerMask::NameToLayer(pair.b) : -1;
        if (a < 0 || b < 0) {
            Log::Error("Physics layers: the pair \"" + pair.a + "\" and \"" + pair.b + "\" names a layer not listed; it is left out");
            complete = false;
            continue;
        }
        Physics::IgnoreLayerCollision(a, b, true);
    }
    return complete;
}

// The list is checked first, so a name known only to the engine's table gives -1.
int PhysicsLayers::LayerOf(const std::string& name) const {
    return Listed(layers, name) ? LayerMask::NameToLayer(name) : -1;
}

} // namespace Engine
