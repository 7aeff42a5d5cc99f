#pragma once

#include "engine/ContentLimits.h"

#include <cstdint>

namespace Engine {

/// Limits applied when a bundle is opened (ContentLimits gives the defaults).
struct BundleLimits {
    /// Largest bundle archive, in bytes.
    uint64_t maxArchiveBytes = ContentLimits::MaxBodyBytes;
    /// Largest single asset (uncompressed), in bytes.
    uint64_t maxEntryBytes = ContentLimits::MaxAssetBytes;
    /// Largest sum of every listed asset (uncompressed), in bytes, as the archive states the sizes:
    /// checked before anything is inflated.
    uint64_t maxTotalBytes = ContentLimits::MaxBundleBytes;
    /// Largest manifest (uncompressed), in bytes: checked before it is inflated and parsed.
    uint64_t maxManifestBytes = ContentLimits::MaxManifestBytes;
    /// Most entries in the archive.
    uint64_t maxEntries = ContentLimits::MaxBundleEntries;
};

} // namespace Engine
