#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceRoom.h"

namespace Qorv {

/// The office rooms (ReferenceType::Room).
class ReferenceRooms : public ReferenceCollectionOf<ReferenceRoom> {};

} // namespace Qorv
