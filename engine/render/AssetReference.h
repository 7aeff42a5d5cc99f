#pragma once

#include "engine/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {

/// A designer field naming a shared render asset (a Material or a Texture) by its resources path,
/// written {"path": "Custom/Materials/head3_7"}; an empty path names none. The asset is looked up at
/// the first Get after the path changed; a missing one is reported once (by its Load) and reads as
/// none until the path changes.
template <class T>
class AssetReference {
public:
    AssetReference() = default;
    /// Names the asset at a resources path.
    explicit AssetReference(std::string path) : path(std::move(path)) {}

    /// The asset, or nullptr when none is named or it cannot be loaded.
    std::shared_ptr<T> Get() const {
        if (!resolved || resolvedPath != path) {
            resolved = true;
            resolvedPath = path;
            asset = path.empty() ? nullptr : T::Load(path);
        }
        return asset;
    }
    /// Refers to an asset at hand (nullptr: none); its resources path is kept for writing.
    void Set(std::shared_ptr<T> value) {
        asset = std::move(value);
        path = asset ? std::string(asset->ResourcePath()) : std::string();
        resolvedPath = path;
        resolved = true;
    }
    /// The resources path named.
    const std::string& Path() const { return path; }

    void DeclareFields(FieldVisitor& v) { QORV_FIELD(v, path); }

private:
    std::string path;
    mutable std::shared_ptr<T> asset;
    mutable bool resolved = false;
    mutable std::string resolvedPath;
};

/// A designer field naming a material.
using MaterialReference = AssetReference<Material>;
/// A designer field naming a texture.
using TextureReference = AssetReference<Texture>;

} // namespace Engine
