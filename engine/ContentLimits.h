#pragma once

#include <cstdint>

namespace Engine {

/// The limits of what the content layer takes in, written once here so that they agree: whatever
/// may be downloaded or put in a bundle can be read back from the download cache and the local
/// bundle folder. The save files have a read limit of their own (Files::ReadLimit).
struct ContentLimits {
    /// Largest downloaded body and largest bundle archive, and so what the download cache and the
    /// local bundle folder read back: 256 MiB.
    static constexpr uint64_t MaxBodyBytes = uint64_t{256} << 20;
    /// Largest bundle manifest: 1 MiB. A manifest is a list of names, kinds and digests; a larger
    /// one is refused before it is parsed.
    static constexpr uint64_t MaxManifestBytes = uint64_t{1} << 20;
    /// Largest single asset of a bundle, uncompressed: 64 MiB.
    static constexpr uint64_t MaxAssetBytes = uint64_t{64} << 20;
    /// Largest sum of a bundle's assets, uncompressed: 512 MiB.
    static constexpr uint64_t MaxBundleBytes = uint64_t{512} << 20;
    /// Most entries of a bundle archive.
    static constexpr uint64_t MaxBundleEntries = 10000;
    /// Longest time a download may take from its start to its last byte, redirects included, in
    /// seconds: 10 minutes, 256 MiB at about 3.6 Mbit/s.
    static constexpr double DownloadSeconds = 600.0;
    /// Widest and tallest picture decoded, in pixels: 8192 (a 256 MiB picture at 4 bytes a pixel).
    static constexpr int MaxPictureSide = 8192;
};

} // namespace Engine
