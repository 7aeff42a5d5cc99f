#pragma once

#include "data/reference/Reference.h"

namespace Qorv {

/// Base of the designer records whose player records feed the bonus summaries: the timed boosts
/// and the upgrade lines. No fields of its own.
class ReferenceBonus : public Reference {};

} // namespace Qorv
