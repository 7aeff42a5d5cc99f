/*
 * Carries out what happens to an inventory item's scene object when it is dropped, and gives items
 * a text form for logs. Drop frees the object from its carrier, then tells the subscribers, so
 * whoever listens finds the object already detached.
 */
#include "action/weapons/inventory/InventoryItem.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

using ExtensionMethods::Format;

std::string InventoryItem::Description() const { return "[InventoryItem] " + Name(); }

void InventoryItem::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Error("Subscriber is null! " + Description(), this);
        return;
    }
    SubscriberSender::AddSubscriber(subscriber);
}

void InventoryItem::Drop() {
    Engine::SceneObject* object = Owner();
    // Out of the carrier's hands it stays where it is in the world.
    const glm::vec3 position = object->Position();
    // Position and rotation are read while the parent is still set and written back once it is
    // gone, so that detaching does not move the object.
    const glm::quat rotation = object->Rotation();
    object->SetParent(nullptr);
    object->SetPosition(position);
    object->SetRotation(rotation);
    Event(Message::ItemDropped, {});
}

std::string InventoryItem::ToString() const {
    return Format("{0}=>[Type: {1}; Weight: {2}]", Name(), itemType, weight);
}

std::string ItemText(const IInventoryItem* item) {
    if (!item) return "NULL";
    // An item on an object gives its bare name; its Description would put "[InventoryItem] " in
    // front.
    if (const auto* onObject = dynamic_cast<const InventoryItem*>(item)) return onObject->ToString();
    return Format("{0}=>[Type: {1}; Weight: {2}]", item->Description(), item->ItemType(), item->Weight());
}

} // namespace Qorv
