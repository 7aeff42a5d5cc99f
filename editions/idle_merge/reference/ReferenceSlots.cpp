/*
 * Keeps the two offline income prices non-null whichever way they are written: the setters swap a
 * null argument for a default price, and DeclareFields does the same once the fields are visited.
 */
#include "editions/idle_merge/reference/ReferenceSlots.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

void ReferenceSlots::SetOffLineEarningAdsPrice(std::shared_ptr<ReferencePriceAds> value) {
    offLineEarningAdsPrice = value ? std::move(value) : std::make_shared<ReferencePriceAds>();
}

void ReferenceSlots::SetOffLineEarningGemsPrice(std::shared_ptr<ReferencePriceResource> value) {
    offLineEarningGemsPrice = value ? std::move(value) : std::make_shared<ReferencePriceResource>();
}

void ReferenceSlots::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceCollectionOf<ReferenceSlot>::DeclareFields(v);
    QORV_FIELD(v, maxSlots);
    QORV_FIELD(v, maxSpawns);
    DeclarePointerField(v, "offLineEarningAdsPrice", offLineEarningAdsPrice);
    DeclarePointerField(v, "offLineEarningGemsPrice", offLineEarningGemsPrice);
    // These checks come after both visits because a visit may leave a pointer null, and the
    // accessors hand it out unchecked.
    if (!offLineEarningAdsPrice) offLineEarningAdsPrice = std::make_shared<ReferencePriceAds>();
    if (!offLineEarningGemsPrice) offLineEarningGemsPrice = std::make_shared<ReferencePriceResource>();
}

} // namespace Qorv
