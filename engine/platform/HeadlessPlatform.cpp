/*
 * Refuses a screenshot at once: it logs the path as a warning and returns false, leaving the
 * callback uncalled.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/Log.h"

namespace Engine::Platform {

bool HeadlessPlatform::CaptureScreenshot(const std::filesystem::path& file, CaptureDone) {
    Log::Warning("Screenshot: running headless, there is nothing to capture; '" + file.string() + "' is not written");
    return false;
}

} // namespace Engine::Platform
