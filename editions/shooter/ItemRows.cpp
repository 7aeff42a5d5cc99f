/*
 * Makes list items through the factory and tracks them by weak reference, so each read filters out
 * the dead ones.
 */
#include "editions/shooter/ItemRows.h"

#include "ui/items/IUIItem.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::UI {

IUIItem* ItemRows::Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters) {
    IUIItem* item = ExtensionMethods::Create(type, parent, parameters);
    // An item that is not an Engine::Object is still returned, but Clear will not destroy it.
    if (auto* object = dynamic_cast<Engine::Object*>(item)) rows.emplace_back(object);
    return item;
}

void ItemRows::Clear() {
    for (IUIItem* item : Items()) item->DestroySelf();
    rows.clear();
}

std::vector<IUIItem*> ItemRows::Items() const {
    std::vector<IUIItem*> out;
    for (const auto& row : rows)
        if (auto* item = dynamic_cast<IUIItem*>(row.Get())) out.push_back(item);
    return out;
}

IUIItem* ItemRows::At(size_t index) const {
    // The index counts live items: once the first of three is destroyed, At(0) gives the second.
    const std::vector<IUIItem*> items = Items();
    return index < items.size() ? items[index] : nullptr;
}

} // namespace Qorv::UI
