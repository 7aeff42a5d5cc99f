#pragma once

#include "data/DataCollection.h"
#include "data/DataRoom.h"

namespace Qorv {

/// The rooms of one office department (ReferenceType::Room).
class DataRooms : public DataCollectionOf<DataRoom, ReferenceType::Room> {};

} // namespace Qorv
