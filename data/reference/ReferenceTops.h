#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceTop.h"

namespace Qorv {

/// The leaderboards (ReferenceType::Tops); the idle merge edition's is "tops.earnings".
class ReferenceTops : public ReferenceCollectionOf<ReferenceTop> {};

} // namespace Qorv
