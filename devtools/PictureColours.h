#pragma once

#include "engine/ui/Rect.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// The pixels of pictures, read once per path with SDL2_image (no window needed), so that a check
/// knows the colour painted under a text. Paths are picture paths as sprites name them ("UI/Common/
/// window" finds its .png, .jpg or .jpeg under the asset root).
class PictureColours {
public:
    /// Whether the picture exists and can be read.
    bool Has(const std::string& sprite);
    /// The colour (straight alpha) at uv of the picture, u right and v up in [0, 1]; nullopt without
    /// the picture.
    std::optional<Engine::UI::Color> At(const std::string& sprite, glm::vec2 uv);

private:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    const Pixels* Load(const std::string& sprite);

    std::map<std::string, std::optional<Pixels>> cache;
};

} // namespace Qorv
