#pragma once

#include "action/weapons/contracts/IInventoryItem.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The inventory side of a thing lying in the world (a weapon): what an inventory holds of it.
/// Its pick-up subscribes to it and switches itself on again when it is dropped.
/// Designer fields: "id" (-1), "weight" (0), "itemType" (ItemEmpty).
class InventoryItem : public SceneBehaviourBase, public SubscriberSender, public IInventoryItem {
public:
    int32_t id = -1;
    int32_t weight = 0;
    ItemShopType itemType = ItemShopType::ItemEmpty;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, weight);
        QORV_FIELD(v, itemType);
    }

    /// "[InventoryItem] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    /// nullptr logs "Subscriber is null! {Description}"; a duplicate is ignored.
    void AddSubscriber(ISubscriber* subscriber) override;

    int32_t Id() const override { return id; }
    ItemShopType ItemType() const override { return itemType; }
    int32_t Weight() const override { return weight; }
    /// Detaches the object from its parent where it stands in the world, then sends
    /// Message::ItemDropped without parameters to the subscribers.
    void Drop() override;

    /// "{name}=>[Type: {type}; Weight: {weight}]".
    std::string ToString() const;
};

/// The text form of any inventory item: "{name}=>[Type: {type}; Weight: {weight}]" (the object's
/// name for an item on an object, else its description); "NULL" for none.
std::string ItemText(const IInventoryItem* item);

} // namespace Qorv
