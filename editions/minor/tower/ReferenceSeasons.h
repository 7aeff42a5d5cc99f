/*
 * Collects the season records and gives the collection the Seasons type on construction.
 */
#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/minor/tower/ReferenceSeason.h"

namespace Qorv {

class ReferenceSeasons : public ReferenceCollectionOf<ReferenceSeason> {
public:
    ReferenceSeasons() { type = ReferenceType::Seasons; }
};

} // namespace Qorv
