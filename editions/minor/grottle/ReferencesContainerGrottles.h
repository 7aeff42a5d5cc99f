#pragma once

#include "editions/minor/ReferencesContainerBattle.h"

namespace Qorv::GROTTLES {

/// The tank edition's designer-data container: the shared collections, the player ranks and the
/// battle scenes. Designer fields: those of ReferencesContainerBattle.
class ReferencesContainerGrottles : public ReferencesContainerBattle {};

} // namespace Qorv::GROTTLES
