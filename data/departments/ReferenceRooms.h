#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/departments/ReferenceRoom.h"

namespace Qorv {

/// The office rooms (ReferenceType::Room).
class ReferenceRooms : public ReferenceCollectionOf<ReferenceRoom> {};

} // namespace Qorv
