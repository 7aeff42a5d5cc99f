#pragma once

#include "data/ReferenceString.h"
#include "data/ReferenceCollection.h"

namespace Qorv {

/// Defaults of the player's texts (ReferenceType::Strings).
class ReferenceStrings : public ReferenceCollectionOf<ReferenceString> {};

} // namespace Qorv
