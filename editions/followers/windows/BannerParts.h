#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"

// What the two banners share: the new banner of a page request while one is on screen, and the
// seconds a banner stays.
namespace Qorv::UI {
class Window;
}

namespace Qorv::MABBEX::BannerParts {

/// Whether the message asks a window that is on screen for one of its pages again.
bool AsksAgain(const UI::Window& window, Qorv::Message message, const MessageParameters& parameters);

/// The seconds asked for, or byDefault when they are 0 or less.
inline float Seconds(int asked, int byDefault) { return static_cast<float>(asked > 0 ? asked : byDefault); }

} // namespace Qorv::MABBEX::BannerParts
