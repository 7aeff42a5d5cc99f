#pragma once

#include "engine/bundles/BundleEntry.h"
#include "engine/bundles/BundleLimits.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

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

} // namespace Engine
