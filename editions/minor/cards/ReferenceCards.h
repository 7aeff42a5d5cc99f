#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/minor/cards/ReferenceCard.h"

namespace Qorv {

/// The cards of a card edition (ReferenceType::Cards).
class ReferenceCards : public ReferenceCollectionOf<ReferenceCard> {};

} // namespace Qorv
