#pragma once

#include "data/reference/Reference.h"

namespace Qorv {

/// An office room: its template shows the room (ReferenceType::Room). No fields of its own.
class ReferenceRoom : public Reference {};

} // namespace Qorv
