#pragma once

#include <string>

namespace Qorv::Testing {

/// Why a window test cannot paint the 3D view here, or empty when it can: the view needs the
/// OpenGL renderer, and SDL_RENDER_DRIVER may ask for another one (the sanitizer run paints with
/// the software renderer and no GL behind it).
std::string ThreeDViewMissing();

} // namespace Qorv::Testing
