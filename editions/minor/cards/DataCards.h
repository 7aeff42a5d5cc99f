#pragma once

#include "data/player/DataCollection.h"
#include "editions/minor/cards/DataCard.h"

namespace Qorv {

/// The player's cards (ReferenceType::Cards).
class DataCards : public DataCollectionOf<DataCard, ReferenceType::Cards> {
public:
    /// A uniformly drawn card, or nullptr for an empty collection.
    DataCard* Random() const;
};

} // namespace Qorv
