#pragma once

#include "core/contracts/IProfileCommon.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/DataBools.h"
#include "data/player/DataCollection.h"
#include "data/player/DataLongs.h"
#include "data/player/DataResources.h"
#include "data/player/DataStrings.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Qorv {

class IFiles;

/// The profile service (StaticType::ProfileCommon): owner of the player-data collections and the
/// payer of every price. At start it loads its collections, one per frame, reporting
/// Message::LoadingProgress to the UI service (0 as an int, then (i + 1) / n and 1 as floats), and
/// announces Message::ProfileLoaded; a legacy whole-profile file (FileType::Profile) is migrated
/// when it exists and the resources file does not. Changed collections are written every 10
/// seconds of unscaled time (a paused game still saves) and when the application pauses or quits.
///
/// An edition derives its profile from this class, holds its own collections as members and lists
/// them, with their whole-profile keys, in EditionCollections(): loading, saving, GetDatas,
/// Serialize and Deserealize then cover them after the shared resources, strings, bools and longs.
class ProfileBase : public StaticBehaviour, public IProfileCommon {
public:
    using IPayer::GetDatas;

    /// One collection of the profile with its key in the whole-profile dictionary. The collection
    /// is a member of the profile and lives exactly as long as it.
    struct Entry {
        std::string key;
        DataCollection* collection = nullptr;
    };

    /// Seconds of unscaled time between two autosaves (the first one comes this long after start).
    static constexpr double AutosaveSeconds = 10.0;

    ProfileBase();
    ~ProfileBase() override = default;

    /// Keys GetJSONValues leaves out.
    std::vector<std::string> ignoreKeys{"actions",       "timeWarps",  "roulettes", "features", "randomBonuses",
                                        "timeBonuses",   "tops",       "longs",     "bools"};

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, ignoreKeys); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    /// Message::DestroyStatic from the file store marks the profile changed; nothing else.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The load and save order (also the progress count), built by GetCollections on first use.
    virtual const std::vector<DataCollection*>& Collections();
    /// The shared collections, then EditionCollections(), in that order.
    virtual std::vector<DataCollection*> GetCollections();
    /// Resources, Strings, Bools, Longs, then the kinds of EditionCollections(); nullptr otherwise.
    DataCollection* GetDatas(ReferenceType type) override;
    /// Loads the collection from its own dictionary form ({"items": [...]}) and marks the profile
    /// changed whenever the collection changes.
    virtual void Load(DataCollection& collection, const Engine::ValueDict& dictionary);
    /// Reads every collection from its key of a whole-profile dictionary (a missing key loads
    /// defaults), then Loaded().
    void Deserealize(const Engine::ValueDict& dictionary) override;
    /// Serialize() as indented JSON text.
    std::string GetJSON() override;
    /// Key -> that collection's JSON text, for the keys of Serialize() not in ignoreKeys.
    Engine::ValueDict GetJSONValues() override;
    /// LoadingProgress 0 (int), then one collection per frame with (i + 1) / n (float), then 1
    /// (float), then Loaded() one frame later.
    virtual Engine::Routine LoadingRoutine();
    /// Message::ProfileLoaded without parameters to the subscribers.
    virtual void Loaded();
    /// Marks the profile changed whenever one of its collections changes (once per collection).
    virtual void Subscribe();
    /// Every collection loads its file at once, then Loaded(). A collection whose load throws is
    /// reported and left unsaved (its file untouched) for the run; the others load as usual.
    virtual void Load();
    /// Writes every collection whose Changed is set, as one set of files (IFiles::BeginBatch): a
    /// crash while they are written leaves all of them old or all new. When one cannot be written,
    /// none is, and the profile stays changed so that the next autosave tries again. A collection
    /// whose load failed, or whose file could be neither read nor moved aside, is never written in
    /// this run. True when every changed collection was written. Once every collection has been
    /// written, a whole-profile file is renamed "<name>.migrated" and never read again.
    virtual bool SaveImmediate();
    /// One key per collection holding that collection's Serialize().
    Engine::ValueDict Serialize() override;

    /// The price-dependence value of the record of designer id `id` in the collection of type; 0
    /// (logged) when there is no such collection or record.
    int64_t GetDependence(ReferenceType type, const std::string& id) override;

    /// Only marks the profile changed, so that the next autosave writes.
    void Save() { changed = true; }
    /// Some collection changed since the last save.
    bool Changed() const { return changed; }
    /// True once the start-up load (or migration) has finished.
    bool IsLoaded() const { return loaded; }

    /// The program calls this when the application is paused (true) or resumed (false): pausing
    /// writes the changed collections, since a paused application may be killed without notice.
    void OnApplicationPause(bool paused);
    /// The program calls this when the application quits: writes the changed collections. False
    /// when something could not be written.
    bool OnApplicationQuit();

protected:
    /// The edition's own collections with their whole-profile keys, in load order; none here.
    virtual std::vector<Entry> EditionCollections() { return {}; }
    /// The shared collections, then EditionCollections(), built on first use and kept.
    const std::vector<Entry>& Entries();

    /// Loads every collection from its key of the dictionary (no announcement).
    void ReadCollections(const Engine::ValueDict& dictionary);
    /// Runs the load of a collection; when it throws, reports it and leaves the collection out of
    /// every save of the run.
    void Guarded(DataCollection& collection, const std::function<void()>& load);
    /// Whether the collection's load failed in this run.
    bool Unloaded(const DataCollection& collection) const;
    /// Adds onChange to the collection's OnChangedCollection, once per collection: a second call
    /// for a collection already watched does nothing.
    void Watch(DataCollection& collection, std::function<void()> onChange);
    /// Whether the collection is watched.
    bool Watched(const DataCollection& collection) const;
    /// The profile's change handler: marks the profile changed.
    void OnChanged() { changed = true; }

    void OnStarted() override;
    void OnDestroyed() override;

    DataResources resources;
    DataStrings strings;
    DataBools bools;
    DataLongs longs;
    /// Some collection changed since the last save.
    bool changed = false;
    /// The start-up routine while it runs.
    Engine::RoutineHandle waiter;

private:
    struct Hook {
        Engine::Ref<DataCollection> collection;
        Engine::Connection changes;
    };
    struct Skipped {
        Engine::Ref<DataCollection> collection;
        // Its unsaved changes have been reported.
        bool reported = false;
        std::string reason;
    };

    Engine::Routine Waiter();
    Engine::Routine SaveRoutine();
    /// A collection's own file; while a legacy whole-profile file is present, a collection whose own
    /// file is missing takes its key of the legacy file instead.
    void LoadCollection(DataCollection& collection);
    void LoadOwnOrLegacy(DataCollection& collection);
    void ReportUnsaved(const DataCollection& collection);
    // Leaves the collection out of every save of the run, for the reason given.
    void Skip(DataCollection& collection, std::string reason);
    void RetireLegacyFile();
    /// Writes the changed collections unless the start-up load is still running.
    bool SaveChanges(const char* reason);
    static IFiles* FileStore();
    static void ReportProgress(const MessageParameters& parameters);

    std::optional<std::vector<Entry>> entries;
    std::optional<std::vector<DataCollection*>> collections;
    std::vector<Hook> hooks;
    bool loaded = false;
    // While loading: the legacy whole-profile file exists, and its content once read.
    bool legacyPresent = false;
    bool legacyRead = false;
    std::optional<Engine::ValueDict> legacy;
    // A whole-profile file was there at start: it is retired once every collection is written.
    bool retireLegacy = false;
    std::set<const DataCollection*> savedOnce;
    std::vector<Skipped> unloaded;
    Engine::RoutineHandle saver;
};

} // namespace Qorv
