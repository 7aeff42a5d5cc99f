/*
 * Turns resource paths into asset files and lists the JSON files of one folder. Both routes go
 * through Engine::Assets::Resolve before the disk is queried, and both return asset paths, not the
 * resolved disk paths. A missing file or folder comes back as an empty result, not as an
 * exception.
 */
#include "content/AssetFiles.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <algorithm>

#include <filesystem>
#include <system_error>

namespace Qorv::AssetFiles {

namespace {

bool IsFile(const std::string& assetPath) {
    // Checked by Find before: the path stays under the root.
    std::optional<std::filesystem::path> full = Engine::Assets::Resolve(assetPath);
    std::error_code ec;
    // The error_code overload turns a failed disk query into false instead of a throw.
    return full && std::filesystem::is_regular_file(*full, ec);
}

} // namespace

std::optional<std::string> Find(std::string_view resourcePath, std::initializer_list<std::string_view> extensions) {
    if (!Engine::Assets::Resolve(resourcePath)) return std::nullopt;
    const std::string path(resourcePath);
    // A path that already has an extension is settled here: with {".json"}, a missing
    // "FX/Merge.json" gives nullopt and "FX/Merge.json.json" is not tried.
    for (std::string_view extension : extensions)
        if (resourcePath.ends_with(extension)) return IsFile(path) ? std::optional<std::string>(path) : std::nullopt;
    for (std::string_view extension : extensions) {
        std::string candidate = path + std::string(extension);
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> JsonFilesInFolder(std::string folder) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // Both "" and "/" end here, before Resolve is asked.
    if (folder.empty()) return std::nullopt;
    const auto resolved = Engine::Assets::Resolve(folder);
    std::error_code error;
    if (!resolved || !std::filesystem::is_directory(*resolved, error)) return std::nullopt;
    std::vector<std::string> out;
    for (std::filesystem::directory_iterator it(*resolved, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json" && it->is_regular_file(error))
            out.push_back(folder + "/" + it->path().filename().string());
    // After a read error the names gathered so far are still returned.
    if (error) Engine::Log::Error("The asset folder '" + folder + "' could not be read: " + error.message());
    // directory_iterator promises no order, so the sort makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> JsonFilesIn(std::string folder) {
    return JsonFilesInFolder(std::move(folder)).value_or(std::vector<std::string>());
}

} // namespace Qorv::AssetFiles
