#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceTutorial.h"

namespace Qorv {

/// The tutorials (ReferenceType::Tutorials); the idle merge edition's is "tutorials.main".
class ReferenceTutorials : public ReferenceCollectionOf<ReferenceTutorial> {};

} // namespace Qorv
