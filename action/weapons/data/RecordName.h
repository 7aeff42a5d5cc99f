#pragma once

#include <string>
#include <string_view>

namespace Qorv {

/// Whether a name may become the file name of a record in the per-object JSON store (weapon
/// records are found by the name of a weapon object, which a level or a peer may supply): ASCII
/// letters, digits, blank, '_', '-', '.', '(' and ')' only, 1 to 128 characters, no "..", not
/// starting with '.', no separators. On refusal why (when given) says what is wrong.
bool IsSafeRecordName(std::string_view name, std::string* why = nullptr);

} // namespace Qorv
