/*
 * Loads tips from one asset folder and hands them out at random, on a direct call or in answer to
 * a message. Init fills a list that owns the tips and a lookup by id that points into it. When a
 * GetTip message comes, Reaction draws a tip and broadcasts it as SendTip to this service's
 * subscribers.
 */
#include "ui/loading/Tips.h"

#include "content/AssetFiles.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticContainer.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Qorv::UI {

namespace {

struct TipFile {
    std::string name;
    std::string assetPath;
};

// The JSON files directly in an asset folder, in the order of their names.
std::vector<TipFile> ListTipFiles(const std::string& folder, const Engine::Object* context) {
    std::vector<TipFile> out;
    const std::optional<std::vector<std::string>> files = AssetFiles::JsonFilesInFolder(folder);
    if (!files) {
        // Trailing slashes are cut for the log text only: "a/b/" is shown as 'a/b'.
        std::string base = folder;
        while (!base.empty() && base.back() == '/') base.pop_back();
        Engine::Log::Error("[Tips] there is no tips folder '" + base + "' under the assets", context);
        return out;
    }
    for (const std::string& file : *files) out.push_back(TipFile{std::filesystem::path(file).stem().string(), file});
    // The order decides which tip wins when two share an id, so it must not depend on how the
    // folder is listed.
    std::sort(out.begin(), out.end(), [](const TipFile& a, const TipFile& b) { return a.name < b.name; });
    return out;
}

} // namespace

std::string Tips::Description() const { return "[Tips] " + Name(); }

void Tips::SaveInstance() { StaticContainer::Set(StaticType(), this); }

void Tips::DeleteInstance() { StaticContainer::Set(StaticType(), nullptr); }

void Tips::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

void Tips::OnStarted() {
    Init();
    // The link goes both ways: the UI receives what Event broadcasts, and the next line lets this
    // service hear the UI's messages. Without a registered UI the first half is skipped.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void Tips::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void Tips::Init() {
    // Frees the earlier tips, so pointers given out by GetTip or TipById before a reload are no
    // longer valid.
    tips.clear();
    tipDictionary.clear();
    for (const TipFile& file : ListTipFiles(TipEntitiesPath, this)) {
        const std::optional<Engine::ValueDict> json = Engine::Assets::LoadJson(file.assetPath);
        if (!json) continue; // reported by the loader
        auto tip = std::make_unique<TipEntity>();
        Engine::FieldSource source;
        source.file = file.assetPath;
        Engine::ReadFields(*tip, *json, source);
        tip->assetName = file.name;
        tips.push_back(std::move(tip));
    }
    // Filled after loading, from the finished list. The first tip with an id is kept: if a.json
    // and b.json both have id 7, a wins. Tips of type None are left out of the lookup, but GetTip
    // can still draw them.
    for (const auto& tip : tips)
        if (tip->Type() != TipType::None) tipDictionary.try_emplace(tip->ID(), tip.get());
}

ITipEntity* Tips::GetTip() {
    if (tips.empty()) {
        Engine::Log::Error(Description() + ": there are no tips in '" + TipEntitiesPath + "'", this);
        return nullptr;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(tips.size()));
    // The clamp keeps the index inside the list whatever the draw gives: with 3 tips, a 3 would
    // become 2.
    return tips[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(tips.size()) - 1))].get();
}

std::string Tips::GetTipText() {
    const ITipEntity* tip = GetTip();
    // This is the title as stored, a translation key, so the caller has to translate it.
    return tip ? tip->Title() : std::string();
}

ITipEntity* Tips::TipById(int32_t id) const {
    const auto it = tipDictionary.find(id);
    return it == tipDictionary.end() ? nullptr : it->second;
}

void Tips::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message != Qorv::Message::GetTip) return;
    Engine::Log::Info("[Tips] get new tip comand come!", this);
    ITipEntity* tip = GetTip();
    if (!tip) return;
    // The message carries a pointer to a tip the list still owns; receivers must not delete it.
    Event(Qorv::Message::SendTip, {tip});
}

} // namespace Qorv::UI
