#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/minor/cards/ReferenceCardSlot.h"

namespace Qorv {

/// The places cards can lie in (ReferenceType::CardSlots).
class ReferenceCardsSlots : public ReferenceCollectionOf<ReferenceCardSlot> {};

} // namespace Qorv
