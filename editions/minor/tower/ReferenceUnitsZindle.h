/*
 * Collects the skin records and gives the collection the Units type on construction.
 */
#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/minor/tower/ReferenceUnitZindle.h"

namespace Qorv {

class ReferenceUnitsZindle : public ReferenceCollectionOf<ReferenceUnitZindle> {
public:
    ReferenceUnitsZindle() { type = ReferenceType::Units; }
};

} // namespace Qorv
