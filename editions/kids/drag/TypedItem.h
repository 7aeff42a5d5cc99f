#pragma once

#include "editions/kids/LoadingItem.h"
#include "editions/kids/drag/ItemTypes.h"
#include "engine/Fields.h"
#include "editions/kids/drag/TargettedItem.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// A kids' item as the designer describes it: its kind, its picture and how it behaves after a
/// right drop. Also the record of a drop space's picture and of a colour (useCount).
///
/// Designer fields: "type" (None), "itemName", "dragOnlyVisible" (true), "bg", "nameAppendix",
/// "leaveVisible" (false), "needFinalMove" (true), "targetPos" ((0, 0, 0)), "layer" (0),
/// "startSize" (500), "size" (500), "loadingItem" ([]), "clip", "useCount" (-1: unlimited).
struct TypedItem {
    ItemTypes type = ItemTypes::None;
    std::string itemName;
    /// Only pixels with alpha of at least 0.1 take the pointer.
    bool dragOnlyVisible = true;
    /// Picture path; also the drag panel's icon.
    std::string bg;
    /// Suffix of bg for the picture shown after a right drop.
    std::string nameAppendix;
    /// Stays in its space after the final move; otherwise pulses and fades out.
    bool leaveVisible = false;
    /// Flies to its place after a right drop; otherwise it is placed at once.
    bool needFinalMove = true;
    /// Offset of the place when the space has no item target of this name.
    glm::vec3 targetPos{0.0f};
    int layer = 0;
    /// Width and height when created.
    float startSize = 500.0f;
    /// Size after the final move (the picture scales to size / startSize); 0 or less: no loading items.
    float size = 500.0f;
    std::vector<LoadingItem> loadingItem;
    /// Animation clip path; kept, nothing plays it.
    std::string clip;
    /// Uses of a colour item; -1 is unlimited.
    int useCount = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, itemName);
        QORV_FIELD(v, dragOnlyVisible);
        QORV_FIELD(v, bg);
        QORV_FIELD(v, nameAppendix);
        QORV_FIELD(v, leaveVisible);
        QORV_FIELD(v, needFinalMove);
        QORV_FIELD(v, targetPos);
        QORV_FIELD(v, layer);
        QORV_FIELD(v, startSize);
        QORV_FIELD(v, size);
        QORV_FIELD(v, loadingItem);
        QORV_FIELD(v, clip);
        QORV_FIELD(v, useCount);
    }
};

} // namespace Qorv::ZIVIDA
