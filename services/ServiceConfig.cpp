#include "services/ServiceConfig.h"

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Value.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace Qorv {

namespace {

struct Loaded {
    bool valid = false;
    std::filesystem::path dataRoot;
    std::filesystem::path assetRoot;
    std::map<std::string, std::string, std::less<>> values;
};

Loaded& Cache() {
    static Loaded cache;
    return cache;
}

// The parser's reason may quote the text it stopped at, which can be part of a key: only the
// position is kept for the log line.
std::string PositionOf(const std::string& reason) {
    const size_t start = reason.find("line ");
    if (start == std::string::npos) return "malformed JSON";
    const size_t end = reason.find(':', start);
    return "malformed JSON at " + reason.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Adds the text entries of one file's content; where is the file as named in log lines.
void Merge(const std::string& text, const std::string& where, Loaded& into) {
    std::string error;
    const std::optional<Engine::Value> parsed = Engine::Json::Parse(text, &error);
    if (!parsed) {
        Engine::Log::Error("Service configuration '" + where + "' cannot be read: " + PositionOf(error));
        return;
    }
    const Engine::ValueDict* entries = parsed->AsDict();
    if (!entries) {
        Engine::Log::Error("Service configuration '" + where + "' is not a JSON object");
        return;
    }
    for (const auto& [name, value] : *entries) {
        if (const std::string* textValue = value.AsText()) {
            into.values[name] = *textValue;
        } else {
            Engine::Log::Warning("Service setting '" + name + "' in '" + where + "' is not a text; ignored");
        }
    }
}

void ReadAssetFile(Loaded& into) {
    const std::optional<std::filesystem::path> path = Engine::Assets::Resolve(ServiceConfig::FileName);
    std::error_code code;
    if (!path || !std::filesystem::is_regular_file(*path, code)) return;
    std::ifstream in(*path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        Engine::Log::Error("Service configuration '" + path->string() + "' cannot be read");
        return;
    }
    Merge(text.str(), path->string(), into);
}

void ReadDataFile(Loaded& into) {
    if (Engine::Files::Root().empty()) return;
    // A missing file is the usual case and not reported; other failures are logged by Files.
    const std::optional<std::string> text = Engine::Files::ReadText(ServiceConfig::FileName);
    if (!text) return;
    Merge(*text, (Engine::Files::Root() / ServiceConfig::FileName).string(), into);
}

const Loaded& Current() {
    Loaded& cache = Cache();
    if (cache.valid && cache.dataRoot == Engine::Files::Root() && cache.assetRoot == Engine::Assets::Root())
        return cache;
    Loaded fresh;
    fresh.dataRoot = Engine::Files::Root();
    fresh.assetRoot = Engine::Assets::Root();
    ReadAssetFile(fresh);
    // Read second: a name in the data folder's file replaces the same name of the asset file.
    ReadDataFile(fresh);
    fresh.valid = true;
    cache = std::move(fresh);
    return cache;
}

} // namespace

std::optional<std::string> ServiceConfig::Get(std::string_view name) {
    const Loaded& loaded = Current();
    const auto it = loaded.values.find(name);
    if (it == loaded.values.end()) return std::nullopt;
    return it->second;
}

std::string ServiceConfig::Get(std::string_view name, std::string_view fallback) {
    std::optional<std::string> value = Get(name);
    return value ? std::move(*value) : std::string(fallback);
}

bool ServiceConfig::Has(std::string_view name) { return Current().values.contains(name); }

void ServiceConfig::Reload() { Cache().valid = false; }

} // namespace Qorv
