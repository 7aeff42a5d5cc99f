#pragma once

#include "data/player/DataCollection.h"
#include "editions/idle_merge/player/DataAction.h"

namespace Qorv {

/// The player's exchange actions (ReferenceType::Actions), one record per action.
class DataActions : public DataCollectionOf<DataAction, ReferenceType::Actions> {};

} // namespace Qorv
