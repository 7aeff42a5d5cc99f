#pragma once

#include "engine/Object.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace Qorv {

/// A picture found under the asset root, as the canvas's images take it: its path, its size from
/// the file's header and, for 9-slice pictures, the border its sidecar file gives (the painter
/// loads the pixels by the path).
class SpriteAsset : public Engine::Object {
public:
    explicit SpriteAsset(Engine::UI::Sprite sprite) : sprite(std::move(sprite)) {}

    /// The canvas's record of the picture: its file's asset path, its size in pixels (0 for a JPEG,
    /// whose header is not read) and its border (0 without a sidecar).
    const Engine::UI::Sprite& Sprite() const { return sprite; }
    /// The file's name without folder and extension.
    std::string Name() const override;

    /// The picture at a resources path: "UI/Icons/gold" names "UI/Icons/gold.png" (or .jpg, .jpeg;
    /// a path with one of these extensions names itself). nullptr without a line when there is no
    /// such file; a path that would leave the asset root is refused with an error line. A PNG's
    /// size comes from its header: a ".png" file that is not a PNG, or too short to hold its
    /// header, is refused with an error line naming the file. The border comes from the optional
    /// sidecar "<file>.json" ({"border": [left, bottom, right, top]}, in pixels); a sidecar that
    /// cannot be read, or whose border is not four numbers of at least 0 that fit in the picture,
    /// is reported and ignored (the picture loads without a border).
    static std::unique_ptr<SpriteAsset> Load(std::string_view resourcePath);

private:
    Engine::UI::Sprite sprite;
};

} // namespace Qorv
