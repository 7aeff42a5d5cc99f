#include "core/utilities/ObjectUtilities.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Qorv::ExtensionMethods {

namespace Detail {

uint64_t RandomBelow(uint64_t bound) {
    if (bound <= 1) return 0;
    // One draw of the engine's source, as every pick has always been, while the bound fits it.
    if (bound <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return static_cast<uint64_t>(Engine::Random::Range(0, static_cast<int>(bound)));
    constexpr int chunkBits = 16;
    auto draw64 = [] {
        uint64_t bits = 0;
        for (int i = 0; i < 64 / chunkBits; ++i)
            bits = (bits << chunkBits) | static_cast<uint64_t>(Engine::Random::Range(0, 1 << chunkBits));
        return bits;
    };
    // The lowest 2^64 mod bound values would come once more often than the others: they are
    // drawn again. Each retry happens with a chance below 1/4; a source that keeps giving them
    // (a scripted one) gets the plain remainder after a bounded number of tries.
    const uint64_t skewed = (0 - bound) % bound;
    constexpr int maxTries = 64;
    uint64_t bits = draw64();
    for (int tries = 1; bits < skewed && tries < maxTries; ++tries) bits = draw64();
    return bits % bound;
}

int PickWeightedIndex(size_t count, const std::vector<int>* weights) {
    if (count == 0) return -1;
    static const std::vector<int> defaultWeights{200, 100, 50};
    // Elements beyond the designer's weights still get a small chance.
    constexpr int extraWeight = 10;
    const std::vector<int>& given = weights ? *weights : defaultWeights;
    const size_t n = std::min(count, static_cast<size_t>(std::numeric_limits<int>::max()));
    auto weightOf = [&](size_t i) { return i < given.size() ? given[i] : extraWeight; };

    // The sum is kept wide so that large designer weights cannot overflow it.
    int64_t sum = 0;
    for (size_t i = 0; i < n; ++i) sum += weightOf(i);
    // The draw spans the whole sum: held to the 32-bit range, sums past 2^31 would leave the top
    // of the range, and with it the first elements, almost never drawn.
    const int64_t r = sum > 0 ? static_cast<int64_t>(RandomBelow(static_cast<uint64_t>(sum))) : 0;
    for (size_t i = 0; i < n; ++i) {
        sum -= weightOf(i);
        if (sum <= r) return static_cast<int>(i);
    }
    // Only reachable with negative weights: the walk ends on the last element.
    return static_cast<int>(n - 1);
}

} // namespace Detail

Engine::SceneObject* FindRecursively(const Engine::SceneObject* transform, std::string_view name) {
    if (!transform) return nullptr;
    if (Engine::SceneObject* direct = transform->Find(name)) return direct;
    for (Engine::SceneObject* child : transform->Children())
        if (Engine::SceneObject* found = FindRecursively(child, name)) return found;
    return nullptr;
}

namespace {

// Appends to out rather than building a list per visited object.
void CollectRecursively(const Engine::SceneObject* transform, std::string_view name,
                        std::vector<Engine::SceneObject*>& out) {
    if (!transform) return;
    if (Engine::SceneObject* direct = transform->Find(name)) {
        out.push_back(direct);
        return;
    }
    for (Engine::SceneObject* child : transform->Children()) CollectRecursively(child, name, out);
}

} // namespace

std::vector<Engine::SceneObject*> FindRecursivelyArray(const Engine::SceneObject* transform, std::string_view name) {
    std::vector<Engine::SceneObject*> out;
    CollectRecursively(transform, name, out);
    return out;
}

void SetLayer(Engine::SceneObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (Engine::SceneObject* child : object->Children()) SetLayer(child, layer);
}

void SetParent(Engine::SceneObject* transform, Engine::SceneObject* parent, glm::vec3 localPosition,
               glm::vec3 localEuler) {
    if (!transform) return;
    if (!transform->SetParent(parent)) return;
    transform->SetLocalScale(glm::vec3(1.0f));
    transform->SetLocalPosition(localPosition);
    const glm::vec3 radians = glm::radians(localEuler);
    const glm::quat rotation = glm::angleAxis(radians.y, glm::vec3(0.0f, 1.0f, 0.0f)) *
                               glm::angleAxis(radians.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
                               glm::angleAxis(radians.z, glm::vec3(0.0f, 0.0f, 1.0f));
    transform->SetLocalRotation(rotation);
}

void SetParentEmpty(Engine::SceneObject* transform, Engine::SceneObject* parent) {
    SetParent(transform, parent, glm::vec3(0.0f), glm::vec3(0.0f));
}

std::string GetName(const Engine::Object* object) { return object ? object->Name() : std::string("NULL"); }

std::string Concat(const std::vector<std::string>* lines, int startIndex, int maxCount) {
    return lines ? Concat(*lines, startIndex, maxCount) : std::string();
}

std::string Concat(const std::vector<std::string>& lines, int startIndex, int maxCount) {
    const int64_t total = static_cast<int64_t>(lines.size());
    int64_t first = startIndex;
    int64_t count = maxCount;
    if (maxCount == -1) {
        first = 0;
        count = total;
    }
    first = std::max<int64_t>(first, 0);
    const int64_t last = std::min(total, first + std::max<int64_t>(count, 0));
    std::string out;
    for (int64_t i = first; i < last; ++i) out += "\n" + lines[static_cast<size_t>(i)];
    return out;
}

float AngleSigned(glm::vec3 a, glm::vec3 b, glm::vec3 axis) {
    // 57.29578: degrees per radian.
    return std::atan2(glm::dot(axis, glm::cross(a, b)), glm::dot(a, b)) * 57.29578f;
}

} // namespace Qorv::ExtensionMethods
