#pragma once

// The unit controller's contract lives in core/ (the content layer's portal reaches units through
// it too); the action core includes it from here with its other contracts.
#include "core/contracts/IUnitController.h"
