#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Qorv {

/// Keys and ids of the outside services (analytics and attribution keys, ad app ids), read by name
/// from the JSON file "services.json": a top-level object of names to texts, e.g.
///
///   { "appsflyer.devKey": "...", "appsflyer.androidAppId": "com.studio.game" }
///
/// The file in the data folder wins over the one under the asset root, so a build can ship keys
/// with its assets and a device or a test can replace them. Values are secrets: they are never
/// logged, only the names of missing or malformed entries are. The file is read at the first
/// lookup and again whenever the data folder or the asset root has changed. Main thread only.
class ServiceConfig {
public:
    /// Name of the configuration file, in the data folder or at the asset root.
    static constexpr std::string_view FileName = "services.json";

    /// The text under name; nullopt when no file holds the name (or it holds no text there).
    static std::optional<std::string> Get(std::string_view name);
    /// The text under name, or fallback when there is none.
    static std::string Get(std::string_view name, std::string_view fallback);
    /// True when a configuration file holds a text under name.
    static bool Has(std::string_view name);
    /// Forgets what was read, so the next lookup reads the files again (after a file changed).
    static void Reload();
};

} // namespace Qorv
