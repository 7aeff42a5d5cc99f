#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/minor/tower/ReferenceTowerZindle.h"

namespace Qorv {

/// The towers; filled by the designer.
class ReferenceTowersZindle : public ReferenceCollectionOf<ReferenceTowerZindle> {
public:
    ReferenceTowersZindle() { type = ReferenceType::Towers; }
};

} // namespace Qorv
