#pragma once

#include "data/player/DataString.h"
#include "data/player/DataCollection.h"

namespace Qorv {

/// The player's texts (ReferenceType::Strings).
class DataStrings : public DataCollectionOf<DataString, ReferenceType::Strings> {};

} // namespace Qorv
