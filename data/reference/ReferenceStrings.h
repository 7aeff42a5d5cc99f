#pragma once

#include "data/reference/ReferenceString.h"
#include "data/reference/ReferenceCollection.h"

namespace Qorv {

/// Defaults of the player's texts (ReferenceType::Strings).
class ReferenceStrings : public ReferenceCollectionOf<ReferenceString> {};

} // namespace Qorv
