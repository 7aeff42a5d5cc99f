#pragma once

#include "editions/kids/drag/TargettedItem.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {
class ItemLevelBase;
}

namespace Qorv::UI {

/// One movable part of a composite draggable item: its rectangle's object, its own canvas, its
/// picture and the part record it shows. Designer fields: "rect", "canvas", "image".
struct ItemMovable {
    Engine::Ref<Engine::SceneObject> rect;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::Image> image;
    ZIVIDA::TargettedItem item;
    ZIVIDA::ItemLevelBase* level = nullptr;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, rect);
        QORV_FIELD(v, canvas);
        QORV_FIELD(v, image);
    }
    /// The part's object, or nullptr.
    Engine::SceneObject* Transform() const { return rect.Get(); }
    /// Own sorting raised by item.layer (again at each call), scale one, local position
    /// item.startPos, width and height item.startSize.
    void Init();
    void SetLevel(ZIVIDA::ItemLevelBase* value) { level = value; }
};

} // namespace Qorv::UI
