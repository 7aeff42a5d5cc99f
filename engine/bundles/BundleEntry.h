#pragma once

#include <string>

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

} // namespace Engine
