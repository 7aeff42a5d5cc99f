#pragma once

#include "data/player/DataCollection.h"
#include "data/departments/DataRoom.h"

namespace Qorv {

/// The rooms of one office department (ReferenceType::Room).
class DataRooms : public DataCollectionOf<DataRoom, ReferenceType::Room> {};

} // namespace Qorv
