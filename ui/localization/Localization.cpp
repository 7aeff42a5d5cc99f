/*
 * Turns keys into texts of the chosen language and pushes them to the live labels. The designer
 * items and the merged file form the source table; Init flattens it into localizedKeys for one
 * language, and TryLocalize answers from that alone. A change to items therefore shows only after
 * Init and then TranslateAll, the order OnCreated and SetSystemLanguage keep. localizedItems is a
 * separate index used for merging files; it holds positions in items and must be kept in step with
 * that vector.
 */
#include "ui/localization/Localization.h"

#include "core/text/DeviceLanguage.h"
#include "core/text/TextLanguage.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/FileType.h"
#include "core/files/IFiles.h"
#include "data/profile/SaveParameter.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/localization/LocalizationKey.h"
#include "ui/localization/LocalizatorBase.h"

#include <algorithm>
#include <optional>

namespace Qorv::UI {

void Localization::OnCreated() {
    StaticBehaviour::OnCreated();
    language = RunsInEditor() ? editorLanguage : DeviceLanguage::Get();
    if (!tableFile.empty()) {
        // The asset loader reports a missing or malformed file; the designer table is used alone.
        if (std::optional<Engine::ValueDict> file = Engine::Assets::LoadJson(tableFile)) Deserealize(*file);
    }
    // Runs after the merge, because it copies the texts out of items, and before TranslateAll, so
    // that the labels get the new texts.
    Init(language);
    TranslateAll();
}

void Localization::OnDestroyed() {
    // Withdraws the language that Init set, so it does not outlast the service.
    TextLanguage::Set(std::nullopt);
    StaticBehaviour::OnDestroyed();
}

void Localization::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void Localization::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    (void)parameters;
    if (message == Qorv::Message::TranslateAll) TranslateAll();
}

void Localization::Init(SystemLanguage chosen) {
    localizedKeys.clear();
    // A language outside availableLanguages gets English for every key, even where an item has a
    // text in it. An offered language falls back key by key, so one missing text does not turn the
    // others English.
    const bool offered =
        std::find(availableLanguages.begin(), availableLanguages.end(), chosen) != availableLanguages.end();
    for (const LocalizedItem& item : items) {
        const std::string* text = offered ? item.Find(chosen) : nullptr;
        if (!text) text = item.Find(SystemLanguage::English);
        // emplace keeps an existing key: of two items of one key the first counts.
        if (text) localizedKeys.emplace(item.Key(), *text);
    }
    // Numbers follow the language the texts are shown in, not the device's.
    TextLanguage::Set(offered ? chosen : SystemLanguage::English);
    Engine::Log::Debug(Owner()->Name() + " inited: " + ExtensionMethods::FormatString(ToString(chosen), "color:magenta"),
                      this);
}

// The two failures differ: an empty key writes "none" into value, while an unknown key leaves
// value as the caller passed it. Both return false.
bool Localization::TryLocalize(std::string_view key, std::string& value) {
    if (key.empty()) {
        value = "none";
        return false;
    }
    auto it = localizedKeys.find(key);
    if (it == localizedKeys.end()) return false;
    value = it->second;
    return true;
}

std::vector<SystemLanguage> Localization::GetAvailableLanguages() {
    std::vector<SystemLanguage> out;
    if (items.empty()) {
        Engine::Log::Error(Description() + ": the table holds no key, so no language is available", this);
        return out;
    }
    // The first item stands for the whole table: a language found only in later items is not
    // listed.
    for (const TranslatedValue& value : items.front().Values()) out.push_back(value.Language());
    std::stable_sort(out.begin(), out.end());
    return out;
}

void Localization::SetSystemLanguage(SystemLanguage value) {
    language = value;
    Init(language);
    TranslateAll();
}

void Localization::TranslateAll() {
    Engine::World* world = GetWorld();
    if (!world) return;
    // Gathered first, then translated: a label's text change runs no hook, but the walk over the
    // tree should not depend on that.
    std::vector<Engine::Ref<LocalizationKey>> markers;
    // Refs instead of plain pointers, so a component destroyed while others are translated reads
    // as null and is skipped.
    std::vector<Engine::Ref<LocalizatorBase>> localizators;
    for (Engine::SceneObject* root : world->Roots()) {
        if (root->IsDestroying()) continue;
        for (LocalizationKey* marker : root->GetComponentsInChildren<LocalizationKey>(true)) markers.emplace_back(marker);
        for (LocalizatorBase* localizator : root->GetComponentsInChildren<LocalizatorBase>(true))
            localizators.emplace_back(localizator);
    }
    for (const auto& marker : markers)
        if (LocalizationKey* live = marker.Get(); live && !live->IsDestroying()) live->Localize();
    // Localizators run after the markers, so a label served by both ends up with the localizator's
    // text.
    for (const auto& localizator : localizators)
        if (LocalizatorBase* live = localizator.Get(); live && !live->IsDestroying()) live->Localize();
}

bool Localization::Save() {
    IFiles* files = ExtensionsBase::Instance<IFiles>(Qorv::StaticType::Files);
    if (!files) {
        Engine::Log::Error(Description() + ": no file store, the table is not saved", this);
        return false;
    }
    return files->PutIntoFile(FileType::Localization, Serialize());
}

bool Localization::Load() {
    IFiles* files = ExtensionsBase::Instance<IFiles>(Qorv::StaticType::Files);
    if (!files) {
        Engine::Log::Error(Description() + ": no file store, the table is not loaded", this);
        return false;
    }
    std::optional<Engine::ValueDict> file = files->GetFromFile(FileType::Localization);
    if (!file) return false;
    // Merges instead of replacing: items whose keys the file does not mention stay as they are.
    Deserealize(*file);
    return true;
}

Engine::ValueDict Localization::Serialize() const {
    Engine::ValueDict out;
    for (const LocalizedItem& item : items) {
        if (out.Contains(item.Key())) {
            Engine::Log::Error(
                ExtensionMethods::Format("{0}: the key '{1}' is listed twice; only its first item is written",
                                         Description(), item.Key()),
                this);
            continue;
        }
        Engine::ValueDict texts;
        for (const TranslatedValue& value : item.Values()) {
            if (value.Value().find("TODO") != std::string::npos) continue;
            const std::string code = ExtensionsBase::ToSmall(value.Language());
            if (texts.Contains(code))
                Engine::Log::Error(ExtensionMethods::Format("{0}: the key '{1}' has two texts in {2}; the later is written",
                                                            Description(), item.Key(), value.Language()),
                                   this);
            texts.Set(code, Engine::Value(value.Value()));
        }
        out.Set(item.Key(), Engine::Value(std::move(texts)));
    }
    return out;
}

const std::map<std::string, size_t, std::less<>>& Localization::LocalizedItems() {
    // Built on first use, then kept: for the keys a, b, a it holds a at 2 and b at 1. Only reading
    // the designer fields clears the flag, so code that adds, removes or reorders items must clear
    // it too or update the index as Deserealize does.
    if (!itemsIndexed) {
        localizedItems.clear();
        for (size_t i = 0; i < items.size(); ++i) localizedItems.insert_or_assign(items[i].Key(), i);
        itemsIndexed = true;
    }
    return localizedItems;
}

void Localization::Deserealize(const Engine::ValueDict& dictionary) {
    // Called for its effect: the loop below needs the index to be filled.
    LocalizedItems();
    for (const auto& [key, value] : dictionary) {
        const Engine::ValueDict* texts = value.AsDict();
        if (!texts) {
            Engine::Log::Error(ExtensionMethods::Format("{0}: the key '{1}' holds {2}, not an object of texts; skipped",
                                                        Description(), key, Engine::ToString(value.Kind())),
                               this);
            continue;
        }
        auto it = localizedItems.find(key);
        if (it != localizedItems.end()) {
            items[it->second].Merge(*texts);
        } else {
            items.emplace_back(key, *texts);
            // Keeps the index in step without a rebuild: with three items before, the new one gets
            // position 3. Positions stay valid when the vector reallocates, which pointers would
            // not.
            localizedItems.emplace(key, items.size() - 1);
        }
    }
}

} // namespace Qorv::UI
