#pragma once

#include "engine/Behaviour.h"

namespace Qorv {

/// A behaviour scenes may carry; it does nothing (kept so that those scenes load).
class AutoCapturer : public Engine::Behaviour {};

} // namespace Qorv
