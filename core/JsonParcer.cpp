/*
 * Stores objects as JSON text files, one per asset kind and object path, and reads them back as
 * field dictionaries. SaveFields and LoadFields both take the file's place from RelativePath, so
 * what is saved under a type and path is found again under the same pair. OnCreated puts the
 * object in StaticContainer under its StaticType and OnDestroyed empties that slot. On the bus it
 * broadcasts to its subscribers and ignores messages sent to it.
 */
#include "core/JsonParcer.h"

#include "core/ExtensionMethodsText.h"
#include "core/ExtensionsBase.h"
#include "core/JsonConversion.h"
#include "core/StaticContainer.h"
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
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string FullPathOf(const std::string& relative) { return (Engine::Files::Root() / relative).string(); }

} // namespace

std::string JsonParcer::Description() const { return "[JsonParcer] " + Name(); }

// Ignored, because Description is built from Name on each call.
void JsonParcer::SetDescription(const std::string&) {}

void JsonParcer::Reaction(Qorv::Message, const MessageParameters&) {}

void JsonParcer::SaveInstance() { StaticContainer::Set(StaticType(), this); }

void JsonParcer::DeleteInstance() {
    StaticContainer::Set(StaticType(), nullptr);
    // The UI service may not exist at this point, so it is looked up and skipped when null.
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) ui->RemoveSubscriber(this);
}

std::vector<ISubscriber*> JsonParcer::Subscribers() const { return subscribers.Items(); }

void JsonParcer::AddSubscriber(ISubscriber* subscriber) { subscribers.Add(subscriber); }

void JsonParcer::RemoveSubscriber(ISubscriber* subscriber) { subscribers.Remove(subscriber); }

void JsonParcer::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

void JsonParcer::OnCreated() {
    // Without this a scene change would destroy the owner, and OnDestroyed would empty the
    // service's slot.
    Owner()->SetSurvivesSceneLoad(true);
    SaveInstance();
}

void JsonParcer::OnDestroyed() { DeleteInstance(); }

std::optional<std::string> JsonParcer::RelativePath(AssetBundleType type, std::string_view path) {
    // The object path comes from callers that may pass names from data: it must stay inside the
    // kind's folder.
    std::string error;
    if (path.empty()) {
        Engine::Log::Error("JsonParcer: an empty object path is refused");
        return std::nullopt;
    }
    // Only a check: the joined path is dropped and the real one is built below from the same text.
    if (!Engine::Files::SafeJoin(std::filesystem::path(), path, &error)) {
        Engine::Log::Error("JsonParcer: object " + error);
        return std::nullopt;
    }
    const std::string kind = ToString(type);
    // The kind appears twice, as written and in lower case: a kind "Abc" with path "x/y" gives
    // "assetbundles/Abc/json/abc/x/y.json".
    return "assetbundles/" + kind + "/json/" + Lower(kind) + "/" + std::string(path) + ".json";
}

bool JsonParcer::SaveFields(const Engine::ValueDict& fields, AssetBundleType type, std::string_view path) {
    std::string error;
    // Serialized before the path is built or a file touched, so fields that cannot be written
    // leave an existing file as it was.
    std::optional<std::string> text = Engine::Json::Write(Engine::Value(fields), true, &error);
    if (!text) {
        Engine::Log::Error(Format("JsonParcer: '{0}' was not saved: {1}", path, error), this);
        return false;
    }
    if (debug) Engine::Log::Info(Format("JSON: {0}", *text), this);
    std::optional<std::string> relative = RelativePath(type, path);
    if (!relative) return false;
    if (debug) Engine::Log::Error(Format("Try to save to file '{0}': '{1}'", path, FullPathOf(*relative)), this);
    // Replaced atomically (folders created as needed): a failed write leaves the old file whole.
    return Engine::Files::WriteTextAtomic(*relative, *text);
}

// Returns nullopt only for a refused path. A missing, unreadable, empty or malformed file gives an
// empty dictionary instead.
std::optional<Engine::ValueDict> JsonParcer::LoadFields(AssetBundleType type, std::string_view path) {
    std::optional<std::string> relative = RelativePath(type, path);
    if (!relative) return std::nullopt;
    const std::string fullPath = FullPathOf(*relative);
    if (debug) Engine::Log::Error(Format("Try to load from file '{0}': '{1}'", path, fullPath), this);

    std::string text;
    if (Engine::Files::Exists(*relative)) {
        // A read failure is logged by the file layer; the object then keeps its defaults.
        text = Engine::Files::ReadText(*relative).value_or(std::string());
    } else {
        Engine::Log::Error(Format("Try to load from file '{0}' - DOES NOT EXIST!", fullPath), this);
    }
    if (debug) Engine::Log::Error(Format("Try to parse json: {0}", text), this);
    // Missing, unreadable and empty files stop here, before the parser, so they are not moved
    // aside as malformed.
    if (text.empty()) return Engine::ValueDict{};

    std::string error;
    std::optional<Engine::ValueDict> parsed = JsonHelper::ParseObject(text, &error);
    if (!parsed) {
        // Kept aside so that saving the defaults does not replace it.
        Engine::Files::MoveAside(*relative);
        Engine::Log::Error(Format("File '{0}' is not a JSON object ({1})", fullPath, error), this);
        return Engine::ValueDict{};
    }
    return parsed;
}

} // namespace Qorv
