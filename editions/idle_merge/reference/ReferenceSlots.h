#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/prices/ReferencePriceResource.h"
#include "editions/idle_merge/reference/ReferenceSlot.h"

#include <cstdint>
#include <memory>

namespace Qorv {

/// The slot kinds of the idle merge edition (ReferenceType::Slots) with the board limits and the
/// prices of collecting the offline income twice (a video) or three times (gems).
/// Designer fields after the base's: "items", "maxSlots", "maxSpawns", "offLineEarningAdsPrice",
/// "offLineEarningGemsPrice". JSON keys: those of the collection only.
class ReferenceSlots : public ReferenceCollectionOf<ReferenceSlot> {
public:
    /// Most board slots.
    int64_t MaxSlots() const { return maxSlots; }
    void SetMaxSlots(int64_t value) { maxSlots = value; }
    /// Most track lanes.
    int64_t MaxSpawns() const { return maxSpawns; }
    void SetMaxSpawns(int64_t value) { maxSpawns = value; }
    /// Never null.
    ReferencePriceAds* OffLineEarningAdsPrice() const { return offLineEarningAdsPrice.get(); }
    void SetOffLineEarningAdsPrice(std::shared_ptr<ReferencePriceAds> value);
    /// Never null.
    ReferencePriceResource* OffLineEarningGemsPrice() const { return offLineEarningGemsPrice.get(); }
    void SetOffLineEarningGemsPrice(std::shared_ptr<ReferencePriceResource> value);

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t maxSlots = 15;
    int64_t maxSpawns = 10;
    std::shared_ptr<ReferencePriceAds> offLineEarningAdsPrice = std::make_shared<ReferencePriceAds>();
    std::shared_ptr<ReferencePriceResource> offLineEarningGemsPrice = std::make_shared<ReferencePriceResource>();
};

} // namespace Qorv
