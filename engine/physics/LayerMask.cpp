/*
 * Keeps two tables for the whole process, the 32 layer names and the matrix of which layers
 * collide, and answers the LayerMask and Physics calls from them. Both are built on first use, so
 * calls during static initialisation find them ready. Layer numbers from callers are range-checked
 * first, as they serve as array index and shift count. A change to the matrix raises a version, by
 * which a reader can tell that its earlier answers are out of date.
 */
#include "engine/physics/LayerMask.h"

#include "engine/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"

#include <array>

namespace Engine {

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

struct Matrix {
    // Bit b of rows[a]: layers a and b collide.
    std::array<uint32_t, 32> rows;
    uint64_t version = 1;
    Matrix() { rows.fill(~0u); }
};

Matrix& CollisionMatrix() {
    static Matrix matrix;
    return matrix;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

} // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // The shift is unsigned so that layer 31 is well defined; it lands in the mask's sign bit.
        bits |= static_cast<int>(1u << layer);
    }
    return LayerMask(bits);
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return ValidLayer(layer) ? Names()[static_cast<size_t>(layer)] : std::string(); }

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (!ValidLayer(layer)) {
        Log::Error("LayerMask: layer " + std::to_string(layer) + " is out of 0..31");
        return false;
    }
    // An empty name finds no holder, so several layers can be unnamed at once.
    const int holder = NameToLayer(name);
    if (holder >= 0 && holder != layer) {
        Log::Error("LayerMask: layer " + std::to_string(holder) + " is already named '" + name + "'");
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("Physics::IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " + std::to_string(layer2) +
                   " must be in 0..31");
        return;
    }
    Matrix& m = CollisionMatrix();
    const uint32_t bit2 = 1u << layer2, bit1 = 1u << layer1;
    const auto a = static_cast<size_t>(layer1), b = static_cast<size_t>(layer2);
    // Both rows are written to keep the matrix symmetric: ignoring 8 and 9 clears bit 9 of row 8
    // and bit 8 of row 9. Comparing one row is therefore enough, and a call that changes nothing
    // leaves the version alone.
    const uint32_t before = m.rows[a];
    m.rows[a] = ignore ? (m.rows[a] & ~bit2) : (m.rows[a] | bit2);
    m.rows[b] = ignore ? (m.rows[b] & ~bit1) : (m.rows[b] | bit1);
    if (m.rows[a] != before) ++m.version;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return !PhysicsInternal::LayersCollide(layer1, layer2);
}

LayerMask Physics::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer)) return LayerMask(0);
    return LayerMask(static_cast<int>(CollisionMatrix().rows[static_cast<size_t>(layer)]));
}

namespace PhysicsInternal {

bool LayersCollide(int a, int b) {
    // Out of range counts as colliding, in line with GetIgnoreLayerCollision returning false
    // there.
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (CollisionMatrix().rows[static_cast<size_t>(a)] >> b & 1u) != 0;
}

uint64_t MatrixVersion() { return CollisionMatrix().version; }

} // namespace PhysicsInternal

} // namespace Engine
