#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/prices/ReferencePrice.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Qorv {

class IPayer;

/// A list of prices (or rewards) paid together, whole or not at all. Its records are of several
/// classes, told apart by the type tag each writes under "priceType":
///   "price.resource", "price.resources" -> ReferencePriceResource; "price.ads" -> ReferencePriceAds;
///   "reward.slot" -> ReferenceRewardSlot; "reward.spawn" -> ReferenceRewardSpawn;
///   "reward.resource" -> ReferenceRewardResource.
/// Any other tag logs "Try create price '{0}'! Result: {1}" and makes no record, both in its JSON
/// and in a designer file. Designer fields: the base's, then "items" (each with its "priceType").
class ReferencePrices : public ReferenceCollection {
public:
    using PriceList = std::vector<std::shared_ptr<ReferencePrice>>;

    ReferencePrices() = default;

    /// Checks every price first and pays only when all can be paid, in list order; false (with
    /// nothing paid) when one cannot. True for an empty list.
    bool Pay(IPayer* payer);

    ItemList Items() const override;
    /// Keeps the given records that are prices.
    void Save(ItemList list) override;
    /// The record of the dictionary's "priceType", read from the dictionary; nullptr for a tag
    /// the list does not know.
    std::shared_ptr<IReference> CreateItem(const Engine::ValueDict* dictionary) override;

    /// A new empty record of the type tag; nullptr (logged) for a tag the list does not know.
    static std::shared_ptr<ReferencePrice> Create(std::string_view priceType);

    /// The prices in list order.
    const PriceList& List() const { return items; }
    void SetList(PriceList list);

    void DeclareFields(Engine::FieldVisitor& v);

private:
    PriceList items;
};

} // namespace Qorv
