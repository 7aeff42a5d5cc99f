#include "engine/SceneLoader.h"

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/SceneLoadOperation.h"
#include "engine/World.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <optional>

namespace Engine {

namespace {

// The keys an object entry of a file may carry besides "components" and "children".
struct ObjectKeys {
    int64_t id = 0;
    std::string name = "Object";
    bool active = true;
    int layer = 0;
    std::string tag;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool survivesSceneLoad = false;
    std::string templatePath;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, name);
        QORV_FIELD(v, active);
        QORV_FIELD(v, layer);
        QORV_FIELD(v, tag);
        QORV_FIELD(v, position);
        QORV_FIELD(v, rotation);
        QORV_FIELD(v, scale);
        QORV_FIELD(v, survivesSceneLoad);
        v.Field("template", templatePath);
    }
};

// Layers are numbered 0..31, as the object's layer mask allows.
constexpr int MaxLayer = 31;

SceneLoader::LoadLimits& LimitsCell() {
    static SceneLoader::LoadLimits limits;
    return limits;
}

// One load: everything built, across the file and the templates it uses.
struct Session {
    Session(World& w, std::string path) : world(w), file(std::move(path)), limits(LimitsCell()) {}
    World& world;
    // The file the load was asked for.
    std::string file;
    // Taken when the load starts, so that a change made by a creation hook applies to later loads.
    SceneLoader::LoadLimits limits;
    size_t errors = 0;
    // A limit was passed: nothing more is built, and what was built is destroyed at the end.
    bool refused = false;
    // Files being built, outermost first: a template met again here would include itself.
    std::vector<std::string> files;
    struct Built {
        Ref<SceneObject> object;
        bool active = true;
        bool top = false;
    };
    std::vector<Built> built;
    // Template files read during this load, by file key (nullopt: could not be read); map nodes
    // stay put, so the objects being built may point into them while more files are added.
    std::map<std::string, std::optional<ValueDict>> parsed;
    // File keys by the path text that named them.
    std::map<std::string, std::string, std::less<>> keys;

    void Error(const std::string& text) {
        ++errors;
        Log::Error(text);
    }

    // Stops the load for good: one error line for the first limit passed, naming where and which.
    void Refuse(const std::string& where, const std::string& limit) {
        if (refused) return;
        refused = true;
        Error(where + ": " + limit + "; the load of '" + file + "' is refused and nothing of it is kept");
    }
};

// One file of a load: its local ids and the references waiting for them.
struct FileBuild {
    Session& session;
    std::string file;
    std::map<int64_t, SceneObject*> ids;
    std::vector<PendingReference> references;
};

std::string ObjectPlace(const std::string& file, const std::string& path) {
    return file + ": object '" + path + "'";
}

// The file a resource path names, so that "a/./b.json", "a//b.json" and links count as one file
// when looking for a template that includes itself. Empty (after an error line) for a refused path.
std::string FileKey(std::string_view path) {
    auto full = Assets::Resolve(path);
    if (!full) return {};
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(*full, ec);
    return (ec ? full->lexically_normal() : canonical).string();
}

SceneObject* BuildObject(const Value& entryValue, SceneObject* parent, const std::string& parentPath,
                         size_t index, FileBuild& build, bool top, size_t depth);

// FileKey once per path text of a load.
const std::string& CachedFileKey(Session& session, const std::string& path) {
    auto found = session.keys.find(path);
    if (found == session.keys.end()) found = session.keys.emplace(path, FileKey(path)).first;
    return found->second;
}

// The parsed template file, read on its first use in this load; nullptr when it cannot be read
// (reported by the reader on that first use).
const ValueDict* ParsedTemplate(Session& session, const std::string& path, const std::string& key) {
    auto found = session.parsed.find(key);
    if (found == session.parsed.end()) {
        found = session.parsed.emplace(key, Assets::LoadJson(path)).first;
        if (found->second)
            for (const auto& [name, value] : *found->second) {
                (void)value;
                if (name != "name" && name != "object") session.Error(path + ": unknown key '" + name + "'");
            }
    }
    return found->second ? &*found->second : nullptr;
}

void ResolveReferences(FileBuild& build) {
    for (PendingReference& pending : build.references) {
        auto found = build.ids.find(pending.id);
        if (found == build.ids.end()) {
            build.session.Error(pending.where + ": no object with id " + std::to_string(pending.id) +
                                " in this file");
            continue;
        }
        if (!pending.assign(*found->second))
            build.session.Error(pending.where + ": object '" + found->second->Path() + "' (id " +
                                std::to_string(pending.id) + ") has no component of the referenced type");
    }
    build.references.clear();
}

// Builds the object of a template file under parent, one level below the using entry; nullptr
// when it cannot (reported) or the load was refused.
SceneObject* BuildTemplate(Session& session, const std::string& templatePath, SceneObject* parent,
                           const std::string& usedAt, bool top, size_t depth) {
    const std::string key = CachedFileKey(session, templatePath);
    if (std::find(session.files.begin(), session.files.end(), key) != session.files.end()) {
        session.Error(usedAt + ": template '" + templatePath + "' includes itself; built without it");
        return nullptr;
    }
    const ValueDict* doc = key.empty() ? nullptr : ParsedTemplate(session, templatePath, key);
    if (!doc) {
        session.Error(usedAt + ": template '" + templatePath + "' could not be loaded; built without it");
        return nullptr;
    }
    const Value* root = doc->Find("object");
    if (!root) {
        session.Error(templatePath + ": a template needs an \"object\"; " + usedAt + " built without it");
        return nullptr;
    }
    session.files.push_back(key);
    FileBuild sub{session, templatePath, {}, {}};
    SceneObject* object = BuildObject(*root, parent, std::string(), 0, sub, top, depth + 1);
    if (!session.refused) ResolveReferences(sub);
    session.files.pop_back();
    return object;
}

void BuildComponents(const Value& list, SceneObject& object, const std::string& path, FileBuild& build) {
    const ValueList* entries = list.AsList();
    if (!entries) {
        build.session.Error(ObjectPlace(build.file, path) + ", field 'components': expected a list, found " +
                            ToString(list.Kind()));
        return;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        const std::string place = ObjectPlace(build.file, path) + ", component #" + std::to_string(i);
        const ValueDict* entry = (*entries)[i].AsDict();
        if (!entry) {
            build.session.Error(place + ": expected a dict, found " + ToString((*entries)[i].Kind()));
            continue;
        }
        const Value* typeValue = entry->Find("type");
        const std::string* type = typeValue ? typeValue->AsText() : nullptr;
        if (!type) {
            build.session.Error(place + ": needs a \"type\" text");
            continue;
        }
        if (!ComponentRegistry::IsRegistered(*type)) {
            build.session.Error(place + ": unknown component type '" + *type + "'");
            continue;
        }
        // A component whose constructor or field declaration throws is reported and skipped: a
        // load never throws to its caller, and the rest of the file is still built. A half-read
        // one is taken off its object again before anything of it ran (the object is inactive
        // until the whole load is built), and the references it asked for are dropped with it.
        const size_t referencesBefore = build.references.size();
        Component* component = nullptr;
        try {
            component = object.AddComponent(ComponentRegistry::Create(*type));
            if (!component) continue;
            FieldVisitor::ReadState state{FieldSource{build.file, path, *type}, &build.references, 0};
            FieldVisitor visitor(*entry, state);
            ComponentRegistry::VisitFields(*component, visitor);
            visitor.ReportUnknownKeys({"type"});
            build.session.errors += state.errors;
        } catch (...) {
            build.session.Error(place + ": component '" + *type + "' failed to build: " + DescribeException(std::current_exception()));
            build.references.resize(referencesBefore);
            if (component) build.session.world.DestroyImmediate(component);
        }
    }
}

SceneObject* BuildObject(const Value& entryValue, SceneObject* parent, const std::string& parentPath,
                         size_t index, FileBuild& build, bool top, size_t depth) {
    Session& session = build.session;
    if (session.refused) return nullptr;
    const ValueDict* entry = entryValue.AsDict();
    if (!entry) {
        std::string where = parentPath.empty() ? std::string("objects") : "'" + parentPath + "' children";
        session.Error(build.file + ": " + where + " #" + std::to_string(index) + ": expected a dict, found " +
                      ToString(entryValue.Kind()));
        return nullptr;
    }

    // The path in error lines comes from the name the entry gives, before any key is checked.
    std::string name = "Object";
    if (const Value* nameValue = entry->Find("name"))
        if (const std::string* text = nameValue->AsText()) name = *text;
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (depth > session.limits.maxDepth) {
        session.Refuse(ObjectPlace(build.file, path), "nesting deeper than " + std::to_string(session.limits.maxDepth) +
                                                          " levels (the loader's depth limit)");
        return nullptr;
    }

    SceneObject* object = nullptr;
    size_t record = session.built.size();
    const Value* templateValue = entry->Find("template");
    if (templateValue && templateValue->IsText())
        object = BuildTemplate(session, *templateValue->AsText(), parent, ObjectPlace(build.file, path), top, depth);
    if (session.refused) return nullptr;
    if (!object) {
        if (session.built.size() >= session.limits.maxObjects) {
            session.Refuse(ObjectPlace(build.file, path), "more than " + std::to_string(session.limits.maxObjects) +
                                                              " objects (the loader's object limit)");
            return nullptr;
        }
        object = session.world.CreateObject(name, parent);
        if (!object) {
            session.Error(ObjectPlace(build.file, path) + ": could not be created here");
            return nullptr;
        }
        // Nothing on it runs until the whole file is built: activation comes last.
        object->SetActive(false);
        record = session.built.size();
        session.built.push_back({Ref<SceneObject>(object), true, top});
    }

    // The keys start from what the object has (a template's own values, or a new object's), so a
    // key left out or of the wrong kind keeps that value.
    ObjectKeys keys;
    keys.name = object->Name();
    keys.active = session.built[record].active;
    keys.layer = object->Layer();
    keys.tag = object->Tag();
    keys.position = object->LocalPosition();
    keys.rotation = object->LocalRotation();
    keys.scale = object->LocalScale();
    keys.survivesSceneLoad = object->SurvivesSceneLoad();
    FieldVisitor::ReadState state{FieldSource{build.file, path, {}}, nullptr, 0};
    FieldVisitor visitor(*entry, state);
    keys.DeclareFields(visitor);
    visitor.ReportUnknownKeys({"components", "children"});
    session.errors += state.errors;

    object->SetName(keys.name);
    session.built[record].active = keys.active;
    if (keys.layer < 0 || keys.layer > MaxLayer)
        session.Error(ObjectPlace(build.file, path) + ", field 'layer': " + std::to_string(keys.layer) +
                      " is not a layer (0.." + std::to_string(MaxLayer) + ")");
    else
        object->SetLayer(keys.layer);
    object->SetTag(keys.tag);
    object->SetLocalPosition(keys.position);
    object->SetLocalRotation(keys.rotation);
    object->SetLocalScale(keys.scale);
    if (!object->Parent())
        object->SetSurvivesSceneLoad(keys.survivesSceneLoad);
    else if (entry->Contains("survivesSceneLoad") && keys.survivesSceneLoad)
        // Only roots carry the flag; flagging a child would keep its whole root.
        Log::Warning(ObjectPlace(build.file, path) + ": survivesSceneLoad applies to root objects only; ignored");
    int64_t id = 0;
    if (const Value* idValue = entry->Find("id"); idValue && FieldDetail::ReadWhole(*idValue, id)) {
        auto [at, added] = build.ids.emplace(id, object);
        if (!added)
            session.Error(ObjectPlace(build.file, path) + ", field 'id': " + std::to_string(id) +
                          " is already the id of '" + at->second->Path() + "'");
    }

    if (const Value* components = entry->Find("components")) BuildComponents(*components, *object, path, build);

    if (const Value* children = entry->Find("children")) {
        if (const ValueList* list = children->AsList()) {
            for (size_t i = 0; i < list->size() && !session.refused; ++i)
                BuildObject((*list)[i], object, path, i, build, false, depth + 1);
        } else {
            session.Error(ObjectPlace(build.file, path) + ", field 'children': expected a list, found " +
                          ToString(children->Kind()));
        }
    }
    return object;
}

// Destroys what a refused load built. Nothing of it ran yet: every object is still inactive.
void Discard(Session& session) {
    for (const Session::Built& built : session.built)
        if (SceneObject* object = built.object.Get(); object && !object->IsDestroying())
            session.world.DestroyImmediate(object);
    session.built.clear();
}

// Sets the active flags the file asks for: every inner object first (their roots are still
// inactive, so nothing runs), then the roots in file order, which runs the creation hooks of
// each tree in tree order with every field and reference in place.
void Activate(Session& session) {
    for (const Session::Built& built : session.built)
        if (!built.top && built.object) built.object->SetActive(built.active);
    for (const Session::Built& built : session.built)
        if (built.top && built.object) built.object->SetActive(built.active);
}

// Builds a parsed file's objects (its "objects" list, or the one "object" of a template).
std::vector<SceneObject*> BuildDocument(Session& session, const ValueDict& doc, const std::string& file,
                                        SceneObject* parent, bool templateOnly) {
    std::vector<SceneObject*> roots;
    for (const auto& [key, value] : doc) {
        (void)value;
        if (key != "name" && key != "objects" && key != "object")
            session.Error(file + ": unknown key '" + key + "'");
    }
    const Value* objects = templateOnly ? nullptr : doc.Find("objects");
    const Value* object = doc.Find("object");
    if (!objects && !object) {
        session.Error(file + (templateOnly ? ": a template needs an \"object\"" : ": needs \"objects\" or \"object\""));
        return roots;
    }
    if (objects && object) session.Error(file + ": has both \"objects\" and \"object\"; \"object\" ignored");

    session.files.push_back(FileKey(file));
    FileBuild build{session, file, {}, {}};
    if (objects) {
        if (const ValueList* list = objects->AsList()) {
            for (size_t i = 0; i < list->size() && !session.refused; ++i)
                if (SceneObject* built = BuildObject((*list)[i], parent, std::string(), i, build, true, 1))
                    roots.push_back(built);
        } else {
            session.Error(file + ": \"objects\" must be a list, found " + ToString(objects->Kind()));
        }
    } else if (SceneObject* built = BuildObject(*object, parent, std::string(), 0, build, true, 1)) {
        roots.push_back(built);
    }
    session.files.pop_back();
    if (session.refused) {
        Discard(session);
        return {};
    }
    ResolveReferences(build);
    Activate(session);
    return roots;
}

bool ParentUsable(World& world, SceneObject* parent, std::string_view file) {
    if (!parent || parent->GetWorld() == &world) return true;
    Log::Error(std::string(file) + ": not built: the parent object belongs to another world");
    return false;
}

} // namespace

std::vector<SceneObject*> SceneLoader::LoadScene(World& world, std::string_view path) {
    auto doc = Assets::LoadJson(path);
    if (!doc) return {};
    Session session{world, std::string(path)};
    return BuildDocument(session, *doc, session.file, nullptr, false);
}

SceneObject* SceneLoader::Instantiate(World& world, std::string_view templatePath, SceneObject* parent) {
    if (!ParentUsable(world, parent, templatePath)) return nullptr;
    auto doc = Assets::LoadJson(templatePath);
    if (!doc) return nullptr;
    return Instantiate(world, *doc, templatePath, parent);
}

SceneObject* SceneLoader::Instantiate(World& world, const ValueDict& document, std::string_view templatePath,
                                      SceneObject* parent) {
    if (!ParentUsable(world, parent, templatePath)) return nullptr;
    Session session{world, std::string(templatePath)};
    auto roots = BuildDocument(session, document, session.file, parent, true);
    return roots.empty() ? nullptr : roots.front();
}

const SceneLoader::LoadLimits& SceneLoader::Limits() { return LimitsCell(); }

bool SceneLoader::SetLimits(LoadLimits limits) {
    if (limits.maxDepth == 0 || limits.maxObjects == 0 || limits.maxDepth > MaxDepthCeiling) {
        Log::Error("SceneLoader limits refused (depth " + std::to_string(limits.maxDepth) + ", objects " +
                   std::to_string(limits.maxObjects) + "): both must be at least 1 and the depth at most " +
                   std::to_string(MaxDepthCeiling) + "; the limits stay as they were");
        return false;
    }
    LimitsCell() = limits;
    return true;
}

std::string SceneLoader::ScenePath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

namespace {

struct SceneLoadedListeners {
    int next = 1;
    std::vector<std::pair<int, SceneLoader::SceneLoadedListener>> list;
};
SceneLoadedListeners& Listeners() {
    static SceneLoadedListeners listeners;
    return listeners;
}

// The world that last loaded a scene by name (compared, never followed) and that scene's name.
struct ActiveScene {
    const World* world = nullptr;
    std::string name;
};
ActiveScene& Active() {
    static ActiveScene active;
    return active;
}

void SceneLoaded(World& world, const std::string& name) {
    Active() = ActiveScene{&world, name};
    // A copy: a listener may add or remove listeners; removed ones are not called afterwards.
    const auto calls = Listeners().list;
    for (const auto& [id, listener] : calls) {
        const auto& now = Listeners().list;
        const bool present = std::any_of(now.begin(), now.end(), [id](const auto& entry) { return entry.first == id; });
        if (present && listener) listener(world, name);
    }
}

} // namespace

int SceneLoader::AddSceneLoadedListener(SceneLoadedListener listener) {
    auto& listeners = Listeners();
    const int id = listeners.next++;
    listeners.list.emplace_back(id, std::move(listener));
    return id;
}

void SceneLoader::RemoveSceneLoadedListener(int id) {
    std::erase_if(Listeners().list, [id](const auto& entry) { return entry.first == id; });
}

std::string SceneLoader::ActiveSceneName(const World& world) {
    return Active().world == &world ? Active().name : std::string();
}

// Moves one scene replacement on, once a frame, from the world's input phase.
struct SceneLoadRunner {
    std::shared_ptr<SceneLoadOperation> operation;
    // Only the world's own hook holds the runner, so the world outlives it.
    World* world = nullptr;
    int hook = 0;
    int step = 0;
    std::optional<ValueDict> doc;

    // The world drops its hooks when it goes: a load still under way then ends as failed, so
    // nobody waits on it for ever and the world's next load is not refused.
    ~SceneLoadRunner() {
        if (operation && !operation->done) {
            Log::Error("Scene '" + operation->sceneName + "' was not loaded: its world was destroyed");
            Finish(false);
        }
    }

    static void End(SceneLoadOperation& op, bool succeeded) {
        op.progress = 1.0f;
        op.succeeded = succeeded;
        op.done = true;
        op.world = nullptr;
    }
    void Finish(bool succeeded) { End(*operation, succeeded); }

    // Gives true when the load has ended.
    bool Advance() {
        switch (step++) {
        case 0:
            if (!doc) doc = Assets::LoadJson(operation->path);
            if (!doc) {
                ++operation->errors;
                Log::Error("Scene '" + operation->sceneName + "' was not loaded; the current scene stays");
                Finish(false);
                return true;
            }
            operation->progress = 1.0f / 3.0f;
            return false;
        case 1:
            world->ClearScene();
            operation->progress = 2.0f / 3.0f;
            return false;
        default: {
            Session session{*world, operation->path};
            for (SceneObject* root : BuildDocument(session, *doc, operation->path, nullptr, false))
                operation->roots.emplace_back(root);
            operation->errors += session.errors;
            doc.reset();
            // Refused for its limits: the old scene is already cleared, the new one not kept.
            Finish(!session.refused);
            if (!session.refused) SceneLoaded(*world, operation->sceneName);
            return true;
        }
        }
    }

    // Checks a request and gives its runner, or nullptr (the operation then failed, said so).
    static std::shared_ptr<SceneLoadRunner> Start(World& world, std::string_view name, std::string path,
                                                  std::optional<ValueDict> document,
                                                  std::shared_ptr<SceneLoadOperation>& operation);

    static void Run(const std::shared_ptr<SceneLoadRunner>& runner) {
        // A local owner: removing the hook may destroy the copy of the runner the hook holds.
        std::shared_ptr<SceneLoadRunner> self = runner;
        if (self->operation->done) return;
        if (self->Advance()) self->world->RemoveHook(self->hook);
    }
};

namespace {

// Loads under way, to refuse a second one on the same world.
std::vector<std::weak_ptr<SceneLoadOperation>>& RunningLoads() {
    static std::vector<std::weak_ptr<SceneLoadOperation>> loads;
    return loads;
}

} // namespace

std::shared_ptr<SceneLoadRunner> SceneLoadRunner::Start(World& world, std::string_view name, std::string path,
                                                       std::optional<ValueDict> document,
                                                       std::shared_ptr<SceneLoadOperation>& operation) {
    operation = std::make_shared<SceneLoadOperation>();
    operation->world = &world;
    operation->sceneName = std::string(name);
    operation->path = std::move(path);

    auto& running = RunningLoads();
    std::erase_if(running, [](const std::weak_ptr<SceneLoadOperation>& load) {
        auto alive = load.lock();
        return !alive || alive->done;
    });
    auto refuse = [&](const std::string& why) -> std::shared_ptr<SceneLoadRunner> {
        ++operation->errors;
        Log::Error("Scene '" + operation->sceneName + "' was not loaded: " + why);
        SceneLoadRunner::End(*operation, false);
        return nullptr;
    };
    if (name.empty()) return refuse("no scene name");
    if (!document && !Assets::Resolve(operation->path)) return refuse("the name does not make an asset path");
    for (const auto& load : running)
        if (auto other = load.lock(); other && other->world == &world)
            return refuse("scene '" + other->sceneName + "' is still loading");

    auto runner = std::make_shared<SceneLoadRunner>();
    runner->operation = operation;
    runner->world = &world;
    runner->doc = std::move(document);
    running.push_back(operation);
    return runner;
}

namespace {

std::shared_ptr<SceneLoadOperation> StartOverFrames(World& world, std::string_view name, std::string path,
                                                    std::optional<ValueDict> document) {
    std::shared_ptr<SceneLoadOperation> operation;
    auto runner = SceneLoadRunner::Start(world, name, std::move(path), std::move(document), operation);
    if (runner) runner->hook = world.AddHook(World::Phase::Input, [runner] { SceneLoadRunner::Run(runner); });
    return operation;
}

} // namespace

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneByName(World& world, std::string_view name) {
    return StartOverFrames(world, name, ScenePath(name), std::nullopt);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneFromDocument(World& world, std::string_view name,
                                                                       ValueDict document, std::string_view path) {
    return StartOverFrames(world, name, std::string(path), std::move(document));
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneByNameNow(World& world, std::string_view name) {
    std::shared_ptr<SceneLoadOperation> operation;
    auto runner = SceneLoadRunner::Start(world, name, ScenePath(name), std::nullopt, operation);
    if (runner)
        while (!runner->Advance()) {}
    return operation;
}

} // namespace Engine
