#pragma once

#include "engine/Fields.h"

#include <glm/glm.hpp>
#include <string>

namespace Qorv::ZIVIDA {

/// One part of a composite item. Designer fields: "targettedItemName", "bg", "startPos",
/// "targetPos", "layer" (0), "startSize" (500), "size" (500), "order" (0: parts go in ascending order).
struct TargettedItem {
    /// Name of the space's item target this part flies to.
    std::string targettedItemName;
    std::string bg;
    /// Local position inside the item.
    glm::vec3 startPos{0.0f};
    /// Offset from the space's collector when there is no target of that name.
    glm::vec3 targetPos{0.0f};
    int layer = 0;
    float startSize = 500.0f;
    float size = 500.0f;
    int order = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, targettedItemName);
        QORV_FIELD(v, bg);
        QORV_FIELD(v, startPos);
        QORV_FIELD(v, targetPos);
        QORV_FIELD(v, layer);
        QORV_FIELD(v, startSize);
        QORV_FIELD(v, size);
        QORV_FIELD(v, order);
    }
};

/// Ascending by order: 0 for equal orders, 1 when a's is greater, -1 otherwise.
struct OrderCompairer {
    int Compare(const TargettedItem& a, const TargettedItem& b) const {
        if (a.order == b.order) return 0;
        return a.order > b.order ? 1 : -1;
    }
    bool operator()(const TargettedItem& a, const TargettedItem& b) const { return Compare(a, b) < 0; }
};

} // namespace Qorv::ZIVIDA
