#pragma once

#include "engine/Behaviour.h"

namespace Qorv::HIGHLIGHTING {

/// A marker of objects highlighted under the pointer; no data, no behaviour.
class HoverHighlighter : public Engine::Behaviour {};

} // namespace Qorv::HIGHLIGHTING
