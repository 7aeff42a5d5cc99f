#pragma once

#include "ui/UIBase.h"

namespace Qorv::UI {

/// A place of the battle layout without behaviour of its own (the players' panel).
class PanelPlayers : public UIBase {};

} // namespace Qorv::UI
