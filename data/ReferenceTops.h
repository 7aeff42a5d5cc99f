#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceTop.h"

namespace Qorv {

/// The leaderboards (ReferenceType::Tops); the idle merge edition's is "tops.earnings".
class ReferenceTops : public ReferenceCollectionOf<ReferenceTop> {};

} // namespace Qorv
