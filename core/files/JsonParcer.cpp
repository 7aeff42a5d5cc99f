/*
 * Stores each object's fields as one JSON text file, addressed by asset kind and object path.
 * Saving and loading both go through RelativePath, which turns that pair into a path under the
 * data root or refuses it. A file that exists but cannot be read or parsed is handed to Unusable;
 * if it could not be moved aside, its path stays in keptInPlace and later saves to it are refused,
 * so defaults do not overwrite the player's data.
 */
#include "core/files/JsonParcer.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/FileSettings.h"
#include "core/files/JsonConversion.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Qorv {

using ExtensionMethods::Format;

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string FullPathOf(const std::string& relative) { return (Engine::Files::Root() / relative).string(); }

} // namespace

std::string JsonParcer::Description() const { return "[JsonParcer] " + Name(); }

void JsonParcer::SetDescription(const std::string&) {}

void JsonParcer::Reaction(Qorv::Message, const MessageParameters&) {}

void JsonParcer::DeleteInstance() {
    // The qualified name runs the base's version; unqualified, this override would call itself
    // without end.
    StaticService::DeleteInstance();
    LeaveUI();
}

void JsonParcer::LeaveUI() {
    // With no UI service registered there is no list to leave, so the null case is skipped.
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) ui->RemoveSubscriber(this);
}

void JsonParcer::OnCreated() { RegisterInstance(); }

void JsonParcer::OnDestroyed() {
    UnregisterInstance();
    // Whether or not the entry was still its own.
    LeaveUI();
}

void JsonParcer::Unusable(const std::string& relative, const std::string& problem) {
    // The entry is the relative path exactly as RelativePath built it, since SaveFields looks it
    // up by that same text.
    if (!KeepUnusableFile(relative, problem)) keptInPlace.insert(relative);
}

std::optional<std::string> JsonParcer::RelativePath(AssetBundleType type, std::string_view path) {
    // The object path comes from callers that may pass names from data: it must stay inside the
    // kind's folder.
    std::string error;
    // An empty path would otherwise name a file called just ".json" in the kind's folder.
    if (path.empty()) {
        Engine::Log::Error("JsonParcer: an empty object path is refused");
        return std::nullopt;
    }
    // Only success matters here: the joined path is dropped and the result is built below.
    if (!Engine::Files::SafeJoin(std::filesystem::path(), path, &error)) {
        Engine::Log::Error("JsonParcer: object " + error);
        return std::nullopt;
    }
    const std::string kind = ToString(type);
    // The kind appears twice, lowercased only the second time: kind "Abc" with path "x/y" gives
    // "assetbundles/Abc/json/abc/x/y.json".
    return "assetbundles/" + kind + "/json/" + Lower(kind) + "/" + std::string(path) + ".json";
}

bool JsonParcer::SaveFields(const Engine::ValueDict& fields, AssetBundleType type, std::string_view path) {
    std::string error;
    // The text is made before any file is touched, so fields that cannot be written leave the old
    // file alone.
    std::optional<std::string> text = Engine::Json::Write(Engine::Value(fields), true, &error);
    if (!text) {
        Engine::Log::Error(Format("JsonParcer: '{0}' was not saved: {1}", path, error), this);
        return false;
    }
    if (debug) Engine::Log::Info(Format("JSON: {0}", *text), this);
    std::optional<std::string> relative = RelativePath(type, path);
    if (!relative) return false;
    if (debug) Engine::Log::Error(Format("Try to save to file '{0}': '{1}'", path, FullPathOf(*relative)), this);
    if (keptInPlace.contains(*relative)) {
        Engine::Log::Error(Format("File '{0}' was not saved: it could not be read and is kept as it is",
                                  FullPathOf(*relative)),
                           this);
        return false;
    }
    // Replaced atomically (folders created as needed): a failed write leaves the old file whole.
    return Engine::Files::WriteTextAtomic(*relative, *text);
}

std::optional<Engine::ValueDict> JsonParcer::LoadFields(AssetBundleType type, std::string_view path) {
    std::optional<std::string> relative = RelativePath(type, path);
    // A refused path is the one case that gives nullopt; the other failures give an empty
    // dictionary.
    if (!relative) return std::nullopt;
    const std::string fullPath = FullPathOf(*relative);
    if (debug) Engine::Log::Error(Format("Try to load from file '{0}': '{1}'", path, fullPath), this);

    std::string text;
    std::string error;
    if (Engine::Files::Exists(*relative)) {
        std::optional<std::string> read = Engine::Files::ReadText(*relative, &error);
        if (!read) {
            // The object keeps its defaults; saving them must not replace the file.
            Unusable(*relative, Format("cannot be read ({0})", error));
            return Engine::ValueDict{};
        }
        text = std::move(*read);
    } else {
        Engine::Log::Error(Format("Try to load from file '{0}' - DOES NOT EXIST!", fullPath), this);
    }
    if (debug) Engine::Log::Error(Format("Try to parse json: {0}", text), this);
    // A missing file and a zero-length one both end here without Unusable, so a later save may
    // still write that path.
    if (text.empty()) return Engine::ValueDict{};

    std::optional<Engine::ValueDict> parsed = JsonHelper::ParseObject(text, &error);
    if (!parsed) {
        Unusable(*relative, Format("is not a JSON object ({0})", error));
        return Engine::ValueDict{};
    }
    return parsed;
}

} // namespace Qorv
