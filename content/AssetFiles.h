#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qorv::AssetFiles {

/// The asset path of the file a resources path names: the path itself when it already ends in one
/// of the extensions, else the path with the first extension under which a regular file exists.
/// A path that could leave the asset root is refused with an error line (Engine::Assets::Resolve);
/// no file gives nullopt without a line.
std::optional<std::string> Find(std::string_view resourcePath, std::initializer_list<std::string_view> extensions);

/// The asset paths of the JSON files directly in an asset folder, in the order of their names
/// (designer records kept one a file). A missing folder gives none without a line; a folder that
/// cannot be read is reported.
std::vector<std::string> JsonFilesIn(std::string folder);

/// As JsonFilesIn, but nullopt when there is no such folder (or its path is refused, with the
/// error line of Engine::Assets::Resolve), so that the caller can say what it missed. A trailing
/// '/' of folder is dropped.
std::optional<std::vector<std::string>> JsonFilesInFolder(std::string folder);

} // namespace Qorv::AssetFiles
