#pragma once

#include "action/match/rules/GameRulesBase.h"

namespace Qorv {

/// Every player for himself: the base rules as they are.
class DeathmatchProcessor : public GameRulesBase {};

} // namespace Qorv
