#pragma once

namespace Engine::Platform {

/// Where a touch is in its life during the frame being stepped.
enum class TouchPhase { Began, Moved, Stationary, Ended };

} // namespace Engine::Platform
