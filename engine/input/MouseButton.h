#pragma once

namespace Engine::Input {

/// Mouse buttons by their usual numbers.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

} // namespace Engine::Input
