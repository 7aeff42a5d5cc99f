/*
 * Ties a player's skin to its designer record, which supplies the default, sold and gallery
 * values. A missing record counts as not sold, not default and gallery number 0.
 */
#include "editions/minor/tower/DataUnitZindle.h"

namespace Qorv {

DataUnitZindle::DataUnitZindle(std::string id, const IReference& reference) : DataOwnedRecord(std::move(id), reference) {
    if (const auto* skin = dynamic_cast<const ReferenceUnitZindle*>(&reference)) {
        // Both flags are only starting values; a later load replaces them with the stored ones.
        current = skin->isDefault;
        bought = skin->isDefault;
    }
}

ReferenceUnitZindle* DataUnitZindle::Reference() { return dynamic_cast<ReferenceUnitZindle*>(Data::Reference()); }

bool DataUnitZindle::Sold() {
    const ReferenceUnitZindle* skin = Reference();
    return skin && skin->sold;
}

bool DataUnitZindle::Available(IPayer*) {
    if (Bought()) return true;
    const ReferenceUnitZindle* skin = Reference();
    // Still matters although default skins start bought: a loaded record may carry a false bought
    // flag, and a default skin stays available even then.
    return skin && skin->isDefault;
}

int DataUnitZindle::GalleryId() {
    const ReferenceUnitZindle* skin = Reference();
    return skin ? skin->galleryId : 0;
}

// Whatever the price's amount, the skin is simply owned afterwards; a repeat sends the notice
// again.
bool DataUnitZindle::Reward(IPrice&, IPayer*) {
    bought = true;
    Send();
    return true;
}

} // namespace Qorv
