/*
 * Makes a bought season current through SetCurrent, which also clears the previous one, so both
 * records announce their change.
 */
#include "editions/minor/tower/DataSeasons.h"

namespace Qorv {

void DataSeasons::TrySetCurrent(int galleryId) {
    DataSeason* season = GetById(galleryId);
    if (!season || !season->Bought() || season->Current()) return;
    SetCurrent(season);
}

} // namespace Qorv
