#pragma once

#include "data/player/DataBool.h"
#include "data/player/DataCollection.h"

namespace Qorv {

/// The player's flags (ReferenceType::Bools).
class DataBools : public DataCollectionOf<DataBool, ReferenceType::Bools> {};

} // namespace Qorv
