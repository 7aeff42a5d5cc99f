#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/minor/tower/ReferenceTowerGradeZindle.h"

namespace Qorv {

/// The grades of a tower, in building order (index 0 first).
class ReferenceTowerGradesZindle : public ReferenceCollectionOf<ReferenceTowerGradeZindle> {
public:
    ReferenceTowerGradesZindle() { type = ReferenceType::Towers; }
};

} // namespace Qorv
