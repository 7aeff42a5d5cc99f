/*
 * Unset, empty or exactly "opengl" (case matters) gives an empty answer; another value is named in
 * the returned reason.
 */
#include "tests/support/ThreeDView.h"

#include <cstdlib>
#include <cstring>

namespace Qorv::Testing {

std::string ThreeDViewMissing() {
    const char* driver = std::getenv("SDL_RENDER_DRIVER");
    if (!driver || !*driver || std::strcmp(driver, "opengl") == 0) return {};
    return std::string("the 3D view needs the OpenGL renderer; SDL_RENDER_DRIVER asks for ") + driver;
}

} // namespace Qorv::Testing
