/*
 * Loads the JSON templates of an asset folder into the scene and keeps references to the copies. A
 * load is started by OnCreated, by OnStarted or by a direct call to Instantiate, and it ends by
 * starting a routine that broadcasts TranslateAll on the next frame. The instantiated list links
 * the steps: Instantiate refills it and DestroyAll walks it, so only the last load can be removed
 * that way.
 */
#include "ui/Instantiator.h"

#include "content/AssetFiles.h"
#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Qorv::UI {

namespace {

struct TemplateFile {
    // The template's name: its file name without ".json".
    std::string name;
    // Its asset path.
    std::string assetPath;
};

// The template files directly in an asset folder, in the order of their names.
std::vector<TemplateFile> ListTemplates(const std::string& folder, const Engine::Object* context) {
    std::vector<TemplateFile> out;
    const std::optional<std::vector<std::string>> files = AssetFiles::JsonFilesInFolder(folder);
    if (!files) {
        // Trimmed for the message only: a folder given as UI/Battle/ is reported as UI/Battle.
        std::string base = folder;
        while (!base.empty() && base.back() == '/') base.pop_back();
        Engine::Log::Warning("[Instantiator] there is no folder '" + base + "' under the assets", context);
        return out;
    }
    for (const std::string& file : *files)
        out.push_back(TemplateFile{std::filesystem::path(file).stem().string(), file});
    // Slot numbers in instantiated follow this order, so it must not depend on how the folder
    // happened to be listed.
    std::sort(out.begin(), out.end(), [](const TemplateFile& a, const TemplateFile& b) { return a.name < b.name; });
    return out;
}

// Searches depth first for an exact name. An inactive or dying object is passed over with its
// whole subtree, so nothing below it can match.
bool ActiveObjectNamed(const std::vector<Engine::SceneObject*>& objects, const std::string& name) {
    for (const Engine::SceneObject* object : objects) {
        if (!object->ActiveInHierarchy() || object->IsDestroying()) continue;
        if (object->Name() == name || ActiveObjectNamed(object->Children(), name)) return true;
    }
    return false;
}

} // namespace

Instantiator* Instantiator::Create(Engine::SceneObject* object, std::string path) {
    if (!object) {
        Engine::Log::Error("[Instantiator] Create without an object (path '" + path + "')");
        return nullptr;
    }
    Instantiator* instantiator = object->AddComponent<Instantiator>();
    if (instantiator) instantiator->path = std::move(path);
    return instantiator;
}

std::string Instantiator::Description() const { return "[Instantiator] " + Name(); }

void Instantiator::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

std::vector<ISubscriber*> Instantiator::Subscribers() const { return subscribers.Items(); }

void Instantiator::AddSubscriber(ISubscriber* subscriber) { subscribers.Add(subscriber); }

void Instantiator::RemoveSubscriber(ISubscriber* subscriber) { subscribers.Remove(subscriber); }

void Instantiator::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

void Instantiator::OnCreated() {
    if (method == Qorv::UI::Method::Created) Instantiate();
}

void Instantiator::OnStarted() {
    if (method == Qorv::UI::Method::Started) Instantiate();
}

void Instantiator::Instantiate() {
    Engine::World* world = GetWorld();
    if (!world) return;
    const std::vector<TemplateFile> templates = ListTemplates(path, this);
    // Emptying the slots up front lets the loop simply continue on a skip or a failure while index
    // i keeps matching templates[i].
    instantiated.assign(templates.size(), Engine::Ref<Engine::SceneObject>());
    for (size_t i = 0; i < templates.size(); ++i) {
        // The scene is searched anew for each template, so active copies made earlier in this loop
        // or by a previous load count too.
        if (check && ActiveObjectNamed(world->Roots(), templates[i].name)) continue;
        Engine::SceneObject* copy =
            Engine::SceneLoader::Instantiate(*world, templates[i].assetPath, setParent ? Owner() : nullptr);
        if (!copy) continue;
        copy->SetName(templates[i].name);
        instantiated[i] = copy;
    }
    // Reached even when no template was copied, so the subscribers are still asked to translate.
    StartRoutine(SendTranslateAll(Engine::Ref<Instantiator>(this)));
}

// Static and given a Ref by value: the coroutine keeps its own copy across the wait, and the
// instantiator is looked up again afterwards because it may have been destroyed in that frame.
Engine::Routine Instantiator::SendTranslateAll(Engine::Ref<Instantiator> self) {
    co_await Engine::NextFrame{};
    if (Instantiator* instantiator = self.Get()) instantiator->Event(Qorv::Message::TranslateAll, MessageParameters());
}

void Instantiator::DestroyAll() {
    Engine::World* world = GetWorld();
    if (!world) return;
    for (const Engine::Ref<Engine::SceneObject>& object : instantiated)
        if (Engine::SceneObject* made = object.Get()) world->Destroy(made);
    // The instantiator goes last, because the loop above still reads its list.
    world->Destroy(this);
}

void Instantiator::ReportMissingComponent(const Engine::SceneObject& object, const std::type_info& type) {
    Engine::Log::Info("Instantiated object '" + object.Name() + "' has not component '" +
                          ParameterDetail::RuntimeTypeName(type) + "'",
                      &object);
}

} // namespace Qorv::UI
