#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv::UI {

class IUIItem;

/// The list items a window made from templates (the items factory), held weakly: an item destroyed
/// elsewhere simply drops out. A window clears its rows before it makes the next ones, so opening
/// it again replaces them.
class ItemRows {
public:
    /// A new item of that kind under parent with the parameters, kept; nullptr (not kept) when the
    /// factory made none.
    IUIItem* Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters);
    /// Destroys every kept item and forgets them.
    void Clear();
    /// The kept items that are still alive, in creation order.
    std::vector<IUIItem*> Items() const;
    /// The alive item at index, or nullptr.
    IUIItem* At(size_t index) const;
    size_t Count() const { return Items().size(); }

private:
    std::vector<Engine::Ref<Engine::Object>> rows;
};

} // namespace Qorv::UI
