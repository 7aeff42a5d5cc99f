#pragma once

#include "engine/Value.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

/// The asset folder (designer data, scenes, templates) and the one gate through which resource
/// paths reach the file system. Resource paths are relative, '/'-separated paths under the root
/// ("scenes/Main.json"); a path that could leave the root is refused, never repaired.
class Assets {
public:
    /// The asset root. Until SetRoot is called: the folder the build names in QORV_ASSETS_DIR,
    /// or "assets" under the working folder.
    static const std::filesystem::path& Root();
    /// Replaces the asset root (the program at start-up; tests point it at their fixtures).
    static void SetRoot(std::filesystem::path root);

    /// Full path of a resource under the root. Refuses, with an error line naming the path, an
    /// empty path, an absolute one, one with a ".." segment, a backslash or a NUL character.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);

    /// Reads and parses a JSON file whose top level is an object. A refused path, a missing or
    /// unreadable file, malformed JSON or another top level gives nullopt after an error line that
    /// names the file. Never throws.
    static std::optional<ValueDict> LoadJson(std::string_view relativePath);
};

} // namespace Engine
