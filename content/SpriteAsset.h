#pragma once

#include "engine/Object.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace Qorv {

/// A picture found under the asset root, as the canvas's images take it.
class SpriteAsset : public Engine::Object {
public:
    explicit SpriteAsset(Engine::UI::Sprite sprite) : sprite(std::move(sprite)) {}

    /// The canvas's record of the picture: its file's asset path (size and border unknown).
    const Engine::UI::Sprite& Sprite() const { return sprite; }
    /// The file's name without folder and extension.
    std::string Name() const override;

    /// The picture at a resources path: "UI/Icons/gold" names "UI/Icons/gold.png" (or .jpg, .jpeg;
    /// a path with one of these extensions names itself). nullptr without a line when there is no
    /// such file; a path that would leave the asset root is refused with an error line.
    static std::unique_ptr<SpriteAsset> Load(std::string_view resourcePath);

private:
    Engine::UI::Sprite sprite;
};

} // namespace Qorv
