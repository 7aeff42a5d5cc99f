#pragma once

#include "editions/kids/drag/ItemDroppableSpace.h"
#include "engine/ui/EventHandlers.h"

namespace Qorv::UI {

/// A drop space that also takes a right item while it is only carried over it.
class ItemMoveSpace : public ItemDroppableSpace, public Engine::UI::IPointerEnterHandler {
public:
    /// Asks the drag service for a hover drop.
    void OnPointerEnter();
    void OnMoveObject();
    /// A plain drop.
    void OnDrop();
    void OnPointerEnter(Engine::UI::PointerEventData&) override { OnPointerEnter(); }
    using ItemDroppableSpace::OnMoveObject;
};

} // namespace Qorv::UI
