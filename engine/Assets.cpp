/*
 * Maps resource paths to files under one root and reads JSON objects from them. LoadJson goes
 * through Resolve, which judges the path as plain text, so a refused path is never opened. Each
 * failure is logged and comes back as nullopt. The root is a single static, so SetRoot affects
 * only paths resolved after it.
 */
#include "engine/Assets.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace Engine {

namespace {

std::filesystem::path& RootCell() {
#ifdef QORV_ASSETS_DIR
    static std::filesystem::path root = QORV_ASSETS_DIR;
#else
    static std::filesystem::path root = "assets";
#endif
    return root;
}

// Text of a path for a log line: a NUL would cut the line short, so it is shown escaped.
std::string Printable(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (c == '\0') out += "\\0";
        else out += c;
    }
    return out;
}

// Why a resource path is refused, or nullptr when it is acceptable.
const char* RefusalReason(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.find('\0') != std::string_view::npos) return "NUL character";
    // Windows treats a backslash as a separator, but the split below knows only '/' and would see
    // "a\..\b" as one segment.
    if (path.find('\\') != std::string_view::npos) return "backslash (use '/')";
    if (path.front() == '/') return "absolute path";
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        // Whole segments are compared: "a/../b" gives "a" at 0 and ".." at 2 and is refused, while
        // "a..b" passes. After a trailing slash, start equals the size and the last segment is
        // empty.
        if (path.substr(start, slash - start) == "..") return "'..' leaves the asset root";
        start = slash + 1;
    }
    return nullptr;
}

} // namespace

const std::filesystem::path& Assets::Root() { return RootCell(); }

void Assets::SetRoot(std::filesystem::path root) { RootCell() = std::move(root); }

std::optional<std::filesystem::path> Assets::Resolve(std::string_view relativePath) {
    if (const char* reason = RefusalReason(relativePath)) {
        Log::Error("Asset path refused '" + Printable(relativePath) + "': " + reason);
        return std::nullopt;
    }
    return Root() / std::filesystem::path(std::string(relativePath));
}

std::optional<ValueDict> Assets::LoadJson(std::string_view relativePath) {
    auto full = Resolve(relativePath);
    if (!full) return std::nullopt;
    const std::string file(relativePath);
    std::error_code ec;
    // With ec, a file system error gives false instead of an exception; a folder is turned away
    // here too.
    if (!std::filesystem::is_regular_file(*full, ec)) {
        Log::Error(file + ": asset not found (" + full->string() + ")");
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Streaming an empty file sets the fail bit on text, not on in, so it passes this check and
    // the parser gets empty text.
    if (!in || in.bad()) {
        Log::Error(file + ": asset could not be read (" + full->string() + ")");
        return std::nullopt;
    }
    std::string error;
    auto parsed = Json::Parse(text.str(), &error);
    if (!parsed) {
        Log::Error(file + ": malformed JSON: " + error);
        return std::nullopt;
    }
    auto* dict = parsed->AsDict();
    if (!dict) {
        Log::Error(file + ": expected a JSON object at the top level, found " +
                   std::string(ToString(parsed->Kind())));
        return std::nullopt;
    }
    return std::move(*dict);
}

} // namespace Engine
