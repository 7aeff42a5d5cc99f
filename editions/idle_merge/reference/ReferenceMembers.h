#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferenceMember.h"

namespace Qorv {

/// The member records of the idle merge edition (ReferenceType::Members).
class ReferenceMembers : public ReferenceCollectionOf<ReferenceMember> {};

} // namespace Qorv
