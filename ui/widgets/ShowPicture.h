#pragma once

#include <string>

namespace Engine::UI {
class Image;
}

namespace Qorv::UI {

class UIBase;

/// Shows in image the picture at path, loaded through the resources loader of owner. An empty
/// path, a missing loader or a picture that is not found leave the image's picture as it is.
/// True when the picture changed.
bool ShowPicture(UIBase& owner, Engine::UI::Image* image, const std::string& path);

} // namespace Qorv::UI
