#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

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
