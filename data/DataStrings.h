#pragma once

#include "data/DataString.h"
#include "data/DataCollection.h"

namespace Qorv {

/// The player's texts (ReferenceType::Strings).
class DataStrings : public DataCollectionOf<DataString, ReferenceType::Strings> {};

} // namespace Qorv
