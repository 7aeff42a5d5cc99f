#pragma once

#include "engine/Object.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <utility>

namespace Qorv::UI {

/// A picture as the resources loader hands it out (IResourcesLoader::Load<SpriteAsset>(path)): the
/// loader deals in engine objects, the canvas's images take a Sprite.
class SpriteAsset : public Engine::Object {
public:
    SpriteAsset() = default;
    explicit SpriteAsset(Engine::UI::Sprite sprite) : sprite(std::move(sprite)) {}

    /// The picture's path.
    std::string Name() const override { return sprite.path; }

    /// The picture.
    Engine::UI::Sprite sprite;
};

} // namespace Qorv::UI
