#pragma once

#include <map>

namespace Qorv {

/// The dictionary form of Message::Axis: axis number to value. The input service sends a pointer
/// to its own dictionary; a receiver reads it during the message and keeps no pointer to it.
using AxisDictionary = std::map<int, float>;

} // namespace Qorv
