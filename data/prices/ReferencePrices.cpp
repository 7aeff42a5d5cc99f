/*
 * Holds a mixed list of prices and rewards, builds each from its type tag and pays them in one go.
 * Create is the one place where a tag becomes a class; both the JSON path (CreateItem) and the
 * designer path (PriceSlot) go through it. Pay checks each price alone, then the sums drawn on one
 * record, and only then starts paying. The list may hold null entries, so the loops over it skip
 * them, and each method that replaces the list ends with ResetCaches.
 */
#include "data/prices/ReferencePrices.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/rewards/ReferenceRewardResource.h"
#include "data/rewards/ReferenceRewardSlot.h"
#include "data/rewards/ReferenceRewardSpawn.h"
#include "engine/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Qorv {

namespace {

// A designer-file element of the list: its "priceType" chooses the class, then the class reads
// its own fields from the same dictionary.
struct PriceSlot {
    std::shared_ptr<ReferencePrice> price;

    void DeclareFields(Engine::FieldVisitor& v) {
        if (v.IsReading()) {
            std::string priceType;
            QORV_FIELD(v, priceType);
            // The tag has to be read before the other fields, because it decides which object
            // reads them. An unknown tag leaves price null, and the slot is dropped later by
            // ReferencePrices::DeclareFields.
            price = ReferencePrices::Create(priceType);
            if (price) price->DeclareFields(v);
            return;
        }
        if (!price) return;
        std::string priceType = price->PriceType();
        QORV_FIELD(v, priceType);
        price->DeclareFields(v);
    }
};

// Two prices of one list that pay from the same record must be covered together: each alone may
// be affordable while both are not.
struct SharedRecord {
    Qorv::ReferenceType type;
    std::string id;
    double amount;
    // How many prices were added into amount; a total of one price needs no second check.
    int prices;
};

} // namespace

std::shared_ptr<ReferencePrice> ReferencePrices::Create(std::string_view priceType) {
    // A new price class needs its tag added here, or neither JSON nor designer files can make it.
    if (priceType == "price.resource" || priceType == "price.resources")
        return std::make_shared<ReferencePriceResource>();
    if (priceType == "price.ads") return std::make_shared<ReferencePriceAds>();
    if (priceType == "reward.slot") return std::make_shared<ReferenceRewardSlot>();
    if (priceType == "reward.spawn") return std::make_shared<ReferenceRewardSpawn>();
    if (priceType == "reward.resource") return std::make_shared<ReferenceRewardResource>();
    Engine::Log::Error(ExtensionMethods::Format("Try create price '{0}'! Result: {1}", priceType, ""));
    return nullptr;
}

bool ReferencePrices::Pay(IPayer* payer) {
    // One entry for each pair of resource type and id, filled while the prices are checked one by
    // one.
    std::vector<SharedRecord> totals;
    for (const auto& price : items) {
        if (!price) continue;
        if (!price->Check(payer)) return false;
        // Only prices that take from their record add up; rewards and ads take nothing from it.
        if (!dynamic_cast<ReferencePriceResource*>(price.get())) continue;
        // GetAmount is virtual, so a price that depends on a count adds the amount it works out
        // for this payer.
        const double amount = price->GetAmount(payer);
        auto same = [&](const SharedRecord& total) {
            return total.type == price->ResourceType() && total.id == price->ResourceId();
        };
        auto found = std::find_if(totals.begin(), totals.end(), same);
        if (found == totals.end()) {
            totals.push_back({price->ResourceType(), price->ResourceId(), amount, 1});
        } else {
            found->amount += amount;
            ++found->prices;
        }
    }
    for (const auto& total : totals) {
        if (total.prices < 2) continue;
        // A temporary price carrying the sum asks the record the same question as a real one. With
        // 100 gold held, prices of 60 and 50 each pass alone, but the 110 together fails and
        // nothing is paid.
        ReferencePriceResource together;
        together.SetResourceType(total.type);
        together.SetResourceId(total.id);
        together.SetAmount(total.amount);
        if (!together.Check(payer)) return false;
    }
    for (const auto& price : items) {
        if (!price) continue;
        // No callback is passed, so the list goes by what Pay returns at once; for an ad that
        // means it was started, not that it was watched.
        if (!price->Pay(payer, nullptr)) {
            Engine::Log::Error(ExtensionMethods::Format(
                "Price '{0}' could not be paid after its check passed; the list is paid in part.", price->Id()));
            return false;
        }
    }
    return true;
}

ReferenceCollection::ItemList ReferencePrices::Items() const {
    ItemList list;
    list.reserve(items.size());
    // Null entries are left out, so a position here can differ from the position in List().
    for (const auto& item : items)
        if (item) list.push_back(item);
    return list;
}

void ReferencePrices::Save(ItemList list) {
    items.clear();
    items.reserve(list.size());
    // The cast gives null for a null item or one of another class, and such items are dropped.
    for (auto& item : list)
        if (auto price = std::dynamic_pointer_cast<ReferencePrice>(item)) items.push_back(std::move(price));
    ResetCaches();
}

std::shared_ptr<IReference> ReferencePrices::CreateItem(const Engine::ValueDict* dictionary) {
    std::shared_ptr<ReferencePrice> price = Create(ExtensionsBase::Extract<std::string>(dictionary, "priceType"));
    // The new object reads the whole dictionary itself; an unknown tag gives null, which is
    // returned as it is.
    if (price) price->Deserealize(dictionary);
    return price;
}

void ReferencePrices::SetList(PriceList list) {
    // Takes the list unfiltered, null entries included, unlike Save.
    items = std::move(list);
    ResetCaches();
}

void ReferencePrices::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceCollection::DeclareFields(v);
    // The prices pass through temporary slots because the visitor needs elements that can write
    // and read their own tag.
    std::vector<PriceSlot> slots;
    slots.reserve(items.size());
    for (const auto& price : items)
        if (price) slots.push_back(PriceSlot{price});
    v.Field("items", slots);
    // When writing, the list itself has not changed, so it is neither rebuilt nor are its caches
    // reset.
    if (!v.IsReading()) return;
    items.clear();
    for (auto& slot : slots)
        if (slot.price) items.push_back(std::move(slot.price));
    ResetCaches();
}

} // namespace Qorv
