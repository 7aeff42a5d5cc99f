#pragma once

namespace Engine::UI {

/// Which button of a pointer.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

} // namespace Engine::UI
