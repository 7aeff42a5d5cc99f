/*
 * Ties a player's season to its designer record, from which come the default, sold and gallery
 * values. The record is looked up and cast at each use, and the methods fall back to false or 0
 * when it is absent.
 */
#include "editions/minor/tower/DataSeason.h"

namespace Qorv {

DataSeason::DataSeason(std::string id, const IReference& reference) : DataOwnedRecord(std::move(id), reference) {
    // A reference of another class leaves the flag false.
    if (const auto* season = dynamic_cast<const ReferenceSeason*>(&reference)) current = season->isDefault;
}

ReferenceSeason* DataSeason::Reference() { return dynamic_cast<ReferenceSeason*>(Data::Reference()); }

bool DataSeason::Sold() {
    const ReferenceSeason* season = Reference();
    return season && season->sold;
}

bool DataSeason::Available(IPayer* payer) {
    if (Bought()) return true;
    // From here the season is not bought, so without a designer record nothing can open it.
    ReferenceSeason* season = Reference();
    if (!season) return false;
    return season->isDefault || season->requirement.Check(payer);
}

int DataSeason::GalleryId() {
    const ReferenceSeason* season = Reference();
    return season ? season->galleryId : 0;
}

// The reward is the season itself, so neither price nor payer is read.
bool DataSeason::Reward(IPrice&, IPayer*) {
    bought = true;
    Send();
    return true;
}

} // namespace Qorv
