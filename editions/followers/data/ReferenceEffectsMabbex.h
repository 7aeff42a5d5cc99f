#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/followers/data/ReferenceEffectMabbex.h"

namespace Qorv::MABBEX {

/// The leader effects (ReferenceType::Effects); every designer effect has a player record.
class ReferenceEffectsMabbex : public ReferenceCollectionOf<ReferenceEffectMabbex> {
public:
    ReferenceEffectsMabbex() { SetFullInitialize(true); }
};

} // namespace Qorv::MABBEX
