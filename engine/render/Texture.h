#pragma once

#include "engine/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A picture for 3D use: an image asset (PNG or JPEG) under the asset root named by its resources
/// path without extension, as the canvas's pictures are. The texture only names the file; the
/// window build reads it where it draws it.
class Texture : public Object {
public:
    /// A texture of the image at an asset path (with its extension); the name is the file's name
    /// without extension.
    explicit Texture(std::string assetPath);

    /// The file's name without folder and extension ("wood").
    std::string Name() const override { return name; }
    /// The image's asset path, extension included ("Textures/wood.png").
    const std::string& AssetPath() const { return assetPath; }
    /// The resources path it was loaded by (the asset path without extension).
    std::string ResourcePath() const;

    /// The shared texture of the image at a resources path ("Textures/wood" finds
    /// "Textures/wood.png", ".jpg" or ".jpeg"; a path with one of those extensions names its file).
    /// The same object each time; a missing image or a refused path gives nullptr after an error
    /// line naming the path, and is looked for again next time.
    static std::shared_ptr<Texture> Load(std::string_view resourcePath);

private:
    std::string assetPath;
    std::string name;
};

} // namespace Engine
