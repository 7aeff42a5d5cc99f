#include "data/profile/ProfileBase.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/FileType.h"
#include "core/files/IFiles.h"
#include "core/files/JsonConversion.h"
#include "engine/Log.h"

#include <exception>
#include <utility>

namespace Qorv {

using ExtensionMethods::Format;

ProfileBase::ProfileBase() = default;

// ---- the bus ----

void ProfileBase::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::DestroyStatic) return;
    if (ExtensionMethods::Get<Qorv::StaticType>(parameters, 0) == Qorv::StaticType::Files) changed = true;
}

// ---- collections ----

const std::vector<ProfileBase::Entry>& ProfileBase::Entries() {
    if (entries) return *entries;
    entries.emplace(std::vector<Entry>{
        {"resources", &resources}, {"strings", &strings}, {"bools", &bools}, {"longs", &longs}});
    for (Entry& entry : EditionCollections())
        if (entry.collection) entries->push_back(std::move(entry));
    return *entries;
}

const std::vector<DataCollection*>& ProfileBase::Collections() {
    if (!collections) collections = GetCollections();
    return *collections;
}

std::vector<DataCollection*> ProfileBase::GetCollections() {
    std::vector<DataCollection*> list;
    for (const Entry& entry : Entries()) list.push_back(entry.collection);
    return list;
}

DataCollection* ProfileBase::GetDatas(ReferenceType type) {
    switch (type) {
    case ReferenceType::Resources: return &resources;
    case ReferenceType::Strings: return &strings;
    case ReferenceType::Bools: return &bools;
    case ReferenceType::Longs: return &longs;
    default: break;
    }
    // Lookups are frequent: the edition's few collections are walked, not a fresh list built.
    for (const Entry& entry : Entries())
        if (entry.collection->ReferenceType() == type) return entry.collection;
    return nullptr;
}

int64_t ProfileBase::GetDependence(ReferenceType type, const std::string& id) {
    DataCollection* collection = GetDatas(type);
    if (!collection) {
        Engine::Log::Error(Format("Data collection of '{0}' is null", type), this);
        return 0;
    }
    // A missing record is logged by the collection.
    Data* record = collection->GetItem<Data>(id);
    return record ? record->PriceDependenceValue() : 0;
}

// ---- whole-profile dictionary ----

void ProfileBase::ReadCollections(const Engine::ValueDict& dictionary) {
    for (const Entry& entry : Entries())
        Guarded(*entry.collection, [&] { entry.collection->Load(entry.key, &dictionary); });
}

void ProfileBase::Guarded(DataCollection& collection, const std::function<void()>& load) {
    try {
        load();
        return;
    } catch (const std::exception& e) {
        Engine::Log::Error(Format("'{0}' could not be loaded ({1}): it is not saved in this run, so its file stays as "
                                  "it is",
                                  collection.ReferenceType(), e.what()),
                           this);
    } catch (...) {
        Engine::Log::Error(Format("'{0}' could not be loaded: it is not saved in this run, so its file stays as it is",
                                  collection.ReferenceType()),
                           this);
    }
    // Half read, it would replace the player's file with what it holds: only this run's records.
    Skip(collection, "it could not be loaded");
}

void ProfileBase::Skip(DataCollection& collection, std::string reason) {
    if (!Unloaded(collection)) unloaded.push_back({Engine::Ref<DataCollection>(&collection), false, std::move(reason)});
}

bool ProfileBase::Unloaded(const DataCollection& collection) const {
    for (const Skipped& skipped : unloaded)
        if (skipped.collection.Get() == &collection) return true;
    return false;
}

void ProfileBase::Load(DataCollection& collection, const Engine::ValueDict& dictionary) {
    collection.Load(&dictionary);
    Watch(collection, [this] { OnChanged(); });
}

void ProfileBase::Deserealize(const Engine::ValueDict& dictionary) {
    ReadCollections(dictionary);
    // Announced here rather than left to each edition, so that a migrating profile always ends
    // its loading screen.
    Loaded();
}

Engine::ValueDict ProfileBase::Serialize() {
    Engine::ValueDict dictionary;
    for (const Entry& entry : Entries()) dictionary.Set(entry.key, Engine::Value(entry.collection->Serialize()));
    return dictionary;
}

std::string ProfileBase::GetJSON() { return JsonHelper::ToJSON(Serialize()); }

Engine::ValueDict ProfileBase::GetJSONValues() {
    Engine::ValueDict values;
    Engine::ValueDict all = Serialize();
    for (const auto& [key, value] : all) {
        bool ignored = false;
        for (const std::string& ignore : ignoreKeys) ignored = ignored || ignore == key;
        if (ignored) continue;
        const Engine::ValueDict* collection = value.AsDict();
        values.Set(key, Engine::Value(collection ? JsonHelper::ToJSON(*collection) : std::string()));
    }
    return values;
}

// ---- loading ----

IFiles* ProfileBase::FileStore() {
    if (!ExtensionsBase::Exists(Qorv::StaticType::Files)) return nullptr;
    return ExtensionsBase::Instance<IFiles>(Qorv::StaticType::Files);
}

void ProfileBase::ReportProgress(const MessageParameters& parameters) {
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::LoadingProgress, parameters);
}

void ProfileBase::LoadCollection(DataCollection& collection) {
    Guarded(collection, [&] { LoadOwnOrLegacy(collection); });
    // A file that could be neither read nor moved aside is refused by the store for the run; the
    // others of a save are written without it rather than held back with it.
    IFiles* files = FileStore();
    if (files && !files->Writable(collection.ReferenceType()))
        Skip(collection, "its file could not be read and is kept as it is");
}

void ProfileBase::LoadOwnOrLegacy(DataCollection& collection) {
    if (legacyPresent) {
        // A migration whose first save was cut short (a crash, a full disk) leaves some files
        // unwritten; their content is still only in the legacy file.
        IFiles* files = FileStore();
        if (files && !files->Exists(collection.ReferenceType())) {
            if (!legacyRead) {
                legacyRead = true;
                legacy = files->GetFromFile(FileType::Profile);
            }
            for (const Entry& entry : Entries()) {
                if (entry.collection != &collection || !legacy || !legacy->Find(entry.key)) continue;
                Engine::Log::Info(Format("'{0}' has no file of its own: read from the whole-profile file",
                                         collection.ReferenceType()),
                                  this);
                const JsonHelper::ReadScope scope(files->PathOf(FileType::Profile));
                collection.Load(entry.key, &*legacy);
                return;
            }
        }
    }
    collection.Load();
}

void ProfileBase::Load() {
    for (DataCollection* collection : Collections()) LoadCollection(*collection);
    Loaded();
}

void ProfileBase::Loaded() { Event(Qorv::Message::ProfileLoaded, MessageParameters{}); }

Engine::Routine ProfileBase::LoadingRoutine() {
    ReportProgress({int32_t{0}});
    const std::vector<DataCollection*> list = Collections();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        LoadCollection(*list[i]);
        ReportProgress({static_cast<float>(i + 1) / static_cast<float>(count)});
        co_await Engine::EndOfFrame{};
    }
    ReportProgress({1.0f});
    co_await Engine::EndOfFrame{};
    Loaded();
}

Engine::Routine ProfileBase::Waiter() {
    co_await Engine::EndOfFrame{};
    IFiles* files = FileStore();
    const bool legacyFile = files && files->Exists(FileType::Profile);
    retireLegacy = legacyFile;
    const bool resourcesFile = legacyFile && files->Exists(ReferenceType::Resources);
    std::optional<Engine::ValueDict> whole;
    if (legacyFile && !resourcesFile) {
        whole = files->GetFromFile(FileType::Profile);
        // An unreadable legacy file has been moved aside by the store: load what files there are.
        if (!whole)
            Engine::Log::Error("The whole-profile file could not be read: the collections load from their own files",
                               this);
    }
    if (whole) {
        const JsonHelper::ReadScope scope(files->PathOf(FileType::Profile));
        Deserealize(*whole);
        whole.reset();
    } else {
        legacyPresent = legacyFile && resourcesFile;
        Engine::Routine loading = LoadingRoutine();
        co_await Engine::WaitRoutine(std::move(loading));
        legacyPresent = false;
        legacyRead = false;
        legacy.reset();
    }
    Subscribe();
    changed = true;
    loaded = true;
    waiter = {};
}

void ProfileBase::Subscribe() {
    for (DataCollection* collection : Collections()) Watch(*collection, [this] { OnChanged(); });
}

bool ProfileBase::Watched(const DataCollection& collection) const {
    for (const Hook& hook : hooks)
        if (hook.collection.Get() == &collection) return true;
    return false;
}

void ProfileBase::Watch(DataCollection& collection, std::function<void()> onChange) {
    // Collections that went (a department's rooms read anew) leave their entries behind.
    std::erase_if(hooks, [](const Hook& hook) { return !hook.collection.Get(); });
    if (Watched(collection)) return;
    Hook hook;
    hook.collection.Reset(&collection);
    hook.changes = collection.OnChangedCollection.Connect(std::move(onChange));
    hooks.push_back(std::move(hook));
}

// ---- saving ----

bool ProfileBase::SaveImmediate() {
    changed = false;
    bool complete = true;
    bool failed = false;
    std::vector<DataCollection*> staged;
    // The changed collections are written as one set of files: a crash while it is written leaves
    // every file of it old or every one new, never the gold spent without the ship bought.
    IFiles* files = FileStore();
    if (files) files->BeginBatch();
    for (DataCollection* collection : Collections()) {
        if (!collection->Changed()) continue;
        if (Unloaded(*collection)) {
            complete = false;
            ReportUnsaved(*collection);
            continue;
        }
        if (collection->Save()) {
            staged.push_back(collection);
            continue;
        }
        // The set stops at its first failed file; the rest stay changed for the next save.
        failed = true;
        break;
    }
    if (files) {
        if (failed) files->CancelBatch();
        else failed = !files->CommitBatch();
    }
    if (failed) {
        // Nothing of the set was written: all of it is written again at the next save.
        for (DataCollection* collection : staged) collection->SetChanged(true);
        changed = true;
        complete = false;
    } else {
        savedOnce.insert(staged.begin(), staged.end());
    }
    RetireLegacyFile();
    return complete;
}

void ProfileBase::ReportUnsaved(const DataCollection& collection) {
    for (Skipped& skipped : unloaded) {
        if (skipped.collection.Get() != &collection || skipped.reported) continue;
        skipped.reported = true;
        Engine::Log::Error(Format("Changes of '{0}' are not saved in this run: {1}", collection.ReferenceType(),
                                  skipped.reason),
                           this);
    }
}

void ProfileBase::RetireLegacyFile() {
    // Once every collection has a file of its own, the whole-profile file would only bring back old
    // data (a collection file kept aside as damaged would make the next start migrate it again).
    if (!retireLegacy || !unloaded.empty()) return;
    for (DataCollection* collection : Collections())
        if (!savedOnce.contains(collection)) return;
    IFiles* files = FileStore();
    if (!files) return;
    retireLegacy = false;
    if (!files->Exists(FileType::Profile)) return;
    if (std::optional<std::string> kept = files->Retire(FileType::Profile))
        Engine::Log::Info(Format("The whole-profile file is migrated and kept as '{0}'", *kept), this);
}

Engine::Routine ProfileBase::SaveRoutine() {
    for (;;) {
        co_await Engine::WaitUnscaledSeconds(AutosaveSeconds);
        if (changed && loaded) SaveImmediate();
    }
}

bool ProfileBase::SaveChanges(const char* reason) {
    if (!loaded) {
        // Half-loaded collections must not replace the player's files; nothing was changed yet.
        Engine::Log::Info(Format("{0}: nothing is saved while the profile is loading", reason), this);
        return true;
    }
    return SaveImmediate();
}

void ProfileBase::OnApplicationPause(bool paused) {
    if (paused) SaveChanges("Application paused");
}

bool ProfileBase::OnApplicationQuit() { return SaveChanges("Application quits"); }

// ---- life ----

void ProfileBase::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Files, this);
    // Nullptr when there is no UI service: AddSubscriber logs it.
    IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI);
    AddSubscriber(ui);
    ReportProgress({int32_t{0}});
    waiter = StartRoutine(Waiter());
    saver = StartRoutine(SaveRoutine());
}

void ProfileBase::OnDestroyed() {
    // The watched collections may outlive the profile: their handlers go with the hooks.
    hooks.clear();
    StaticBehaviour::OnDestroyed();
}

} // namespace Qorv
