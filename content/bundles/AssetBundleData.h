#pragma once

#include "core/types/AssetBundleType.h"
#include "engine/Fields.h"
#include "engine/bundles/Bundle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

/// One bundle entry of the designer's table.
struct AssetBundleData {
    /// The bundle's file name or relative path: under the local bundle folder and at the end of the
    /// download address.
    std::string path;
    /// The kind the bundle serves.
    AssetBundleType type = AssetBundleType::None;
    /// Set once a bundle has been obtained.
    bool loaded = false;
    /// Extension of the assets inside the bundle.
    std::string extension = ".prefab";
    /// Version given to the download cache.
    uint32_t version = 0;
    /// Folder prefix inside the bundle.
    std::string additionalPath;
    /// SHA-256 of the bundle file (64 lower-case hex digits); a bundle not matching it is refused.
    std::string sha256;
    /// Download progress, 0 to 1.
    float progress = 0.0f;
    /// The opened bundle, or nullptr.
    std::shared_ptr<Engine::Bundle> bundle;

    /// Sets the bundle; one that exists also marks the entry loaded with progress 1.
    void SetBundle(std::shared_ptr<Engine::Bundle> value);

    /// The designer fields ("path", "type", "extension", "version", "additionalPath", "sha256").
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, path);
        QORV_FIELD(v, type);
        QORV_FIELD(v, extension);
        QORV_FIELD(v, version);
        QORV_FIELD(v, additionalPath);
        QORV_FIELD(v, sha256);
    }
};

} // namespace Qorv
