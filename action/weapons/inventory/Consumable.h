#pragma once

#include "action/weapons/contracts/IInventoryItem.h"
#include "core/bus/SubscriberSender.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A counted record in an inventory (rounds of one kind). It is always an ItemConsumable and
/// always weighs 1, whatever its count. A plain object: whoever makes it keeps it alive while an
/// inventory holds it.
class Consumable : public SubscriberSender, public IInventoryItem {
public:
    Consumable(int32_t id, int32_t count) : id(id), count(count) {}

    std::string description;

    std::string Description() const override { return description; }
    void SetDescription(const std::string& value) override { description = value; }
    /// nullptr logs "Subscriber is null! {Description}"; a duplicate is ignored.
    void AddSubscriber(ISubscriber* subscriber) override;

    int32_t Id() const override { return id; }
    ItemShopType ItemType() const override { return ItemShopType::ItemConsumable; }
    int32_t Weight() const override { return 1; }
    /// Logs "Shell dropped!".
    void Drop() override;

    int32_t Count() const { return count; }
    void SetCount(int32_t value) { count = value; }

private:
    int32_t id;
    int32_t count;
};

} // namespace Qorv
