/*
 * Runs the spawn grid tool over a scene offline and carries the resulting points into that scene's
 * JSON file. Run keeps two views of the scene: a parsed document, which is edited and saved, and a
 * loaded world, which exists so the tool can cast against real colliders. For each controller
 * found, the points laid out in the world become entries through PointEntry, and WritePoints puts
 * them in the document at the place NamePath gives. The file is written once, after the last
 * controller succeeds, so an earlier failure leaves it untouched.
 */
#include "action/match/spawns/SpawnGridFile.h"

#include "action/match/spawns/RespawnController.h"
#include "action/units/Spawn.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <cmath>
#include <utility>

namespace Qorv::SpawnGridFile {

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

// Sets a folder for the length of a run and puts the one before it back.
template <class Set>
class FolderForTheRun {
public:
    FolderForTheRun(std::filesystem::path before, Set set, const std::filesystem::path& now)
        : before(std::move(before)), set(std::move(set)) {
        // The parameter named set has been moved from by now, so this-> is needed to reach the
        // member.
        this->set(now);
    }
    // A copy would put the old folder back a second time, possibly in the middle of the run.
    FolderForTheRun(const FolderForTheRun&) = delete;
    FolderForTheRun& operator=(const FolderForTheRun&) = delete;
    ~FolderForTheRun() { set(before); }

private:
    std::filesystem::path before;
    Set set;
};

// The entries of a list named name: the first of them (nullptr when none) and how many there are.
struct Named {
    // Points into the searched list itself, so a change made through it changes the document.
    Engine::ValueDict* first = nullptr;
    int count = 0;
};

Named Entries(Engine::ValueList* entries, const std::string& name) {
    Named named;
    // A missing list counts as one without matches, which lets WritePoints pass the absent
    // children of an entry.
    if (!entries) return named;
    for (Engine::Value& entry : *entries) {
        Engine::ValueDict* dict = entry.AsDict();
        const Engine::Value* entryName = dict ? dict->Find("name") : nullptr;
        if (!entryName || entryName->TextOr("") != name) continue;
        if (!named.first) named.first = dict;
        ++named.count;
    }
    return named;
}

} // namespace

// Each parent goes in at the front, so an object Spawns under Root under Map gives Map, Root,
// Spawns.
std::vector<std::string> NamePath(const Engine::SceneObject& object) {
    std::vector<std::string> names;
    for (const Engine::SceneObject* at = &object; at; at = at->Parent()) names.insert(names.begin(), at->Name());
    return names;
}

Engine::ValueDict PointEntry(const Engine::SceneObject& point) {
    Engine::ValueList components;
    for (Spawn* spawn : point.GetComponents<Spawn>()) {
        Engine::ValueDict component;
        const std::string* type = Engine::ComponentRegistry::NameOf(*spawn);
        component.Set("type", type ? *type : std::string("Spawn"));
        const Engine::ValueDict fields = Engine::WriteFields(*spawn);
        // The fields sit beside "type" in the same dictionary, not in one of their own.
        for (const auto& [key, value] : fields.Items()) component.Set(key, value);
        components.emplace_back(std::move(component));
    }
    // To the millimetre: the file reads as a designer would write it.
    const glm::vec3 p = point.LocalPosition();
    // Rounding is done in double so that float noise does not reach the file: 0.1f widens to about
    // 0.1000000015, becomes 100 after scaling and rounding, and ends as 0.1.
    auto millimetres = [](float v) { return Engine::Value(std::round(static_cast<double>(v) * 1000.0) / 1000.0); };
    Engine::ValueDict entry;
    entry.Set("name", point.Name());
    entry.Set("position", Engine::ValueList{millimetres(p.x), millimetres(p.y), millimetres(p.z)});
    entry.Set("components", std::move(components));
    return entry;
}

bool WritePoints(Engine::ValueDict& scene, const std::vector<std::string>& path,
                 std::vector<Engine::ValueDict> points, std::string& error) {
    if (path.empty()) {
        error = "no spawn root named";
        return false;
    }
    Engine::Value* objects = scene.Find("objects");
    Engine::ValueList* list = objects ? objects->AsList() : nullptr;
    if (!list) {
        error = "the scene has no object list";
        return false;
    }
    // Found first, changed after: a refusal leaves the document as it was.
    std::string where = "the scene";
    // Stays null when the path has a single name; list is then the scene's own object list.
    Engine::ValueDict* parent = nullptr;
    // Stops before the last name, which is handled below because it alone may be absent.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Named named = Entries(list, path[i]);
        if (named.count != 1) {
            error = (named.count == 0 ? "no object '" : "two objects are named '") + path[i] + "' under " + where;
            return false;
        }
        parent = named.first;
        if (parent->Contains("template")) {
            error = "'" + path[i] + "' comes from a template; lay out its points in the template's own scene";
            return false;
        }
        where = "'" + path[i] + "'";
        Engine::Value* children = parent->Find("children");
        list = children ? children->AsList() : nullptr;
        // Absent children are accepted here: if more parents follow, the next search reports the
        // missing name, and if only the last name is left, the list is created below.
        if (children && !list) {
            error = "the children of " + where + " are not a list";
            return false;
        }
    }
    const Named existing = Entries(list, path.back());
    if (existing.count > 1) {
        error = "two objects are named '" + path.back() + "' under " + where;
        return false;
    }
    Engine::ValueList pointList;
    for (Engine::ValueDict& point : points) pointList.emplace_back(std::move(point));
    if (existing.first) {
        // Replaces the whole child list, so running the tool again does not pile up points, while
        // the entry's other keys stay.
        existing.first->Set("children", std::move(pointList));
        return true;
    }
    // The scene's own list was checked at the top, so a null list can only come from a parent
    // walked in the loop, and parent is set here.
    if (!list) {
        parent->Set("children", Engine::ValueList{});
        list = parent->Find("children")->AsList();
    }
    // The grid tool made the root: it joins the file beside its siblings.
    Engine::ValueDict root;
    root.Set("name", path.back());
    root.Set("children", std::move(pointList));
    list->emplace_back(std::move(root));
    return true;
}

std::optional<Result> Run(const std::filesystem::path& assets, std::string_view scene, bool write) {
    const std::string file = Engine::SceneLoader::ScenePath(scene);
    auto setAssets = [](const std::filesystem::path& p) { Engine::Assets::SetRoot(p); };
    // The current root is read as an argument before the constructor switches folders, and the
    // destructor restores it on every return below.
    FolderForTheRun assetsFolder(Engine::Assets::Root(), setAssets, assets);
    // The scene file is read and written as a file of the data folder, which is the assets folder
    // for the run.
    auto setData = [](const std::filesystem::path& p) { Engine::Files::SetRoot(p); };
    FolderForTheRun dataFolder(Engine::Files::Root(), setData, assets);
    std::string error;
    const std::optional<std::string> text = Engine::Files::ReadText(file, &error);
    if (!text) {
        Engine::Log::Error("spawn grid: cannot read " + (assets / file).string() + ": " + error);
        return std::nullopt;
    }
    // This document, not the loaded world, is what gets saved, so entries outside the spawn roots
    // never pass through the engine's objects.
    std::optional<Engine::Value> document = Engine::Json::Parse(*text, &error);
    if (!document || !document->AsDict()) {
        Engine::Log::Error("spawn grid: " + (assets / file).string() + " is not a scene: " + error);
        return std::nullopt;
    }

    // Declared after both folder guards, so it is destroyed while the run's folders are still set.
    Engine::World world;
    auto load = Engine::SceneLoader::LoadSceneByNameNow(world, scene);
    if (!load || !load->Succeeded()) {
        Engine::Log::Error("spawn grid: the scene '" + std::string(scene) + "' did not load");
        return std::nullopt;
    }
    // One frame: the objects start and their colliders stand where the grid tool casts.
    world.Step(FrameSeconds);

    // Gathered before any tool runs, because Init clears and creates objects in the hierarchy
    // walked here.
    std::vector<RespawnController*> controllers;
    for (Engine::SceneObject* root : world.Roots())
        for (RespawnController* controller : root->GetComponentsInChildren<RespawnController>(true))
            controllers.push_back(controller);
    if (controllers.empty()) {
        Engine::Log::Error("spawn grid: the scene '" + std::string(scene) + "' has no spawn-point service");
        return std::nullopt;
    }
    Result result;
    Engine::ValueDict& dict = *document->AsDict();
    for (RespawnController* controller : controllers) {
        const int made = controller->Init();
        // Edits already made to the document for earlier controllers are dropped with it, as
        // nothing has been saved yet.
        if (made < 0) return std::nullopt; // Init said why
        ++result.controllers;
        result.points += made;
        // Read after Init, since the tool may have only just found or made the root.
        Engine::SceneObject* root = controller->spawnsRoot.Get();
        std::vector<Engine::ValueDict> points;
        for (Engine::SceneObject* point : root->Children()) points.push_back(PointEntry(*point));
        if (!WritePoints(dict, NamePath(*root), std::move(points), error)) {
            Engine::Log::Error("spawn grid: " + (assets / file).string() + ": " + error);
            return std::nullopt;
        }
    }
    // Without write the run still does the layout and the document edits, so it reports the same
    // refusals as a real one, apart from errors in saving.
    if (!write) return result;
    std::optional<std::string> out = Engine::Json::Write(*document, true, &error);
    if (!out || !Engine::Files::WriteTextAtomic(file, *out + "\n", &error)) {
        Engine::Log::Error("spawn grid: cannot write " + (assets / file).string() + ": " + error);
        return std::nullopt;
    }
    return result;
}

} // namespace Qorv::SpawnGridFile
