#pragma once

#include "engine/ContentLimits.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One asset of a bundle as its manifest lists it.
struct BundleEntry {
    /// The asset's path inside the bundle (also its zip entry name).
    std::string name;
    /// The asset's kind as the bundle's maker gave it (e.g. "scene", "template", "picture").
    std::string type;
    /// SHA-256 of the asset's bytes, 64 lower-case hexadecimal digits.
    std::string sha256;
};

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

/// An asset bundle: a zip archive held in memory with a manifest ("manifest.json") that lists every
/// asset's name, type and SHA-256 digest. Opening reads the whole archive in memory and checks it:
/// every zip entry name and manifest name is refused when absolute, holding a ".." part, a backslash
/// or a NUL; every listed asset must be present, within the size limits and match its digest.
/// Anything wrong refuses the whole bundle with an error line; nothing is ever written to the disk.
/// Assets are read by their manifest name only.
class Bundle {
public:
    /// Name of the manifest entry.
    static constexpr std::string_view ManifestName = "manifest.json";

    /// Opens a bundle from its archive bytes; nullptr (logged with label and the reason, also given in
    /// error) when the archive or its manifest is refused.
    static std::unique_ptr<Bundle> Open(std::string_view archive, std::string_view label,
                                        const BundleLimits& limits = {}, std::string* error = nullptr);

    /// The manifest's entries, in manifest order.
    const std::vector<BundleEntry>& Entries() const { return entries; }
    /// True when the manifest lists name.
    bool Contains(std::string_view name) const;
    /// The bytes of a listed asset; nullptr when the manifest does not list name.
    const std::string* Read(std::string_view name) const;
    /// Names of the listed assets of a type, in manifest order.
    std::vector<std::string> NamesOfType(std::string_view type) const;

    /// True when a name may stand in a bundle: not empty, relative, no "..", no backslash, no NUL.
    static bool SafeName(std::string_view name, std::string* reason = nullptr);

private:
    Bundle() = default;
    std::vector<BundleEntry> entries;
    std::map<std::string, std::string, std::less<>> contents;
};

/// Builds bundle archives in memory: the tools' packer and the tests' fixtures. The manifest is
/// written from the added assets (their digests computed) unless a manifest is added by hand.
class BundleWriter {
public:
    /// Adds an asset and lists it in the manifest.
    void Add(std::string name, std::string type, std::string bytes);
    /// Adds a raw zip entry that the manifest does not list (a test may give any name).
    void AddRaw(std::string name, std::string bytes);
    /// Replaces the manifest written by Finish with this text.
    void SetManifest(std::string text);
    /// The archive bytes; empty (logged) when the archive cannot be written.
    std::string Finish() const;

private:
    struct Item {
        std::string name;
        std::string type;
        std::string bytes;
        bool listed = true;
    };
    std::vector<Item> items;
    std::optional<std::string> manifest;
};

} // namespace Engine
