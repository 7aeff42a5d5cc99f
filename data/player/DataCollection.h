#pragma once

#include "core/files/JsonConversion.h"
#include "core/files/ReferenceType.h"
#include "data/player/Data.h"
#include "data/reference/IReference.h"
#include "data/RecordIndex.h"
#include "engine/Callbacks.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Qorv {

class IFiles;
class ReferenceCollection;

/// The player records of one kind, stored as one file {"items": [...]} by the file store and owned
/// by the profile service. Every record change marks the collection changed; Save writes it only
/// then.
///
/// The profile drives it with Load() (its own file) or Load(key, dictionary) (a whole-profile
/// dictionary), Save() (writes when Changed), Serialize(), Changed and OnChangedCollection.
class DataCollection : public Engine::Object {
public:
    using ItemList = std::vector<std::unique_ptr<Qorv::Data>>;
    using ItemMap = RecordIndex<Qorv::Data*>;

    /// Raised by Send: a record changed or one was added.
    Engine::Callbacks<> OnChangedCollection;

    DataCollection() = default;
    ~DataCollection() override = default;
    DataCollection(const DataCollection&) = delete;
    DataCollection& operator=(const DataCollection&) = delete;

    /// The collection must be written at the next save.
    bool Changed() const { return changed; }
    void SetChanged(bool value) { changed = value; }

    /// The kind of the records: it chooses the designer collection and the file.
    virtual Qorv::ReferenceType ReferenceType() const = 0;
    /// The records in the order they were added.
    virtual const ItemList& Items() const { return items; }
    /// Merges one record dictionary: the record of the same "id" reads it in place, else a new
    /// record is made and added (one without an id is dropped).
    virtual void Add(const Engine::ValueDict& dictionary);
    /// Adds a record as it is (no id test, no notification).
    virtual void Add(std::unique_ptr<Qorv::Data> record);
    /// Marks the collection changed and raises OnChangedCollection.
    virtual void Send();
    /// A record of the collection's class read from the dictionary; the base makes none.
    virtual std::unique_ptr<Qorv::Data> Create(const Engine::ValueDict& dictionary);
    /// A new record of the collection's class for the designer record; the base makes none.
    virtual std::unique_ptr<Qorv::Data> Create(IReference& reference);
    /// A new record for the designer record of that id, or none.
    virtual std::unique_ptr<Qorv::Data> Create(const std::string& referenceId);
    /// Extract, Init, then Changed (a loaded collection is written at the next save).
    virtual void Load(const Engine::ValueDict* dictionary);
    /// Loads the collection's own file (a missing or unreadable file loads defaults).
    virtual void Load();
    /// Loads the sub-dictionary under key.
    virtual void Load(std::string_view key, const Engine::ValueDict* dictionary);
    /// Merges every record of "items".
    virtual void Extract(const Engine::ValueDict* dictionary);
    /// Adds a default record for every designer record that has none (when the designer
    /// collection's FullInitialize is set). The records it makes, like those of Add(referenceId),
    /// are of the collection's kind whatever their designer record says.
    virtual void Init();
    /// {"items": [...]}: records whose designer record is gone are left out. While Save writes the
    /// file, the items are left empty here and each record is written straight to the text in
    /// their place: an override may add members, not read or change the items.
    virtual Engine::ValueDict Serialize();

    /// When Changed, writes the file and clears Changed; true when nothing is left unsaved. A
    /// record that cannot be written (its designer record is there but does not fit it) leaves
    /// the file as it is and the collection unsaved. Before the first write that leaves out
    /// something read from the file (a value of the wrong kind, a second record of one id, a record
    /// whose designer record is gone), the file as read is kept as "<name>.corrupt-<n>" and what is
    /// lost is logged with the record ids and keys.
    bool Save();
    /// Whether a record of that designer id is present.
    bool Contains(const std::string& referenceId) const { return dictionary.Contains(referenceId); }
    /// Adds the record made for the designer record of that id, then Send.
    void Add(const std::string& referenceId);
    /// Takes the last record off the list.
    void Remove();
    /// The record of that designer id as a T: nullptr without a line for a record of another
    /// class; a missing id logs "'{0}' data '{1}' was not found!".
    template <class T>
    T* GetItem(const std::string& referenceId);

    /// Designer id to record.
    const ItemMap& Dictionary() const { return dictionary; }
    /// Record id to record.
    const ItemMap& DictionaryId() const { return dictionaryId; }
    /// The designer collection of the kind, looked up on first use and kept while it lives.
    ReferenceCollection* Reference();

protected:
    /// The id of a new record: the first decimal number from the record count upward that no
    /// record holds (ids of records read from the file are kept as they are).
    std::string NextId() const;

private:
    /// What the last Serialize left out: records of deleted designer records, and records that
    /// could not be written (by id).
    struct Written {
        std::vector<JsonHelper::ReadProblem> dropped;
        std::vector<std::string> unwritable;
    };

    void Enter(Qorv::Data* record);
    std::unique_ptr<Qorv::Data> Own(std::unique_ptr<Qorv::Data> record) const;
    bool KeepReadCopy(IFiles& files);
    void LogMissingItem(const std::string& referenceId);

    bool changed = false;
    // What the load from the collection's file could not take in, and whether the file as read
    // has been kept since.
    std::vector<JsonHelper::ReadProblem> readProblems;
    bool copyKept = false;
    Written written;
    // Set while Save serializes: the records to write go to streamed, not into the items' values.
    bool streaming = false;
    std::vector<const Qorv::Data*> streamed;
    ItemList items;
    ItemMap dictionary;
    ItemMap dictionaryId;
    Engine::Ref<ReferenceCollection> reference;
};

template <class T>
T* DataCollection::GetItem(const std::string& referenceId) {
    Qorv::Data* const* found = dictionary.Find(referenceId);
    if (!found) {
        LogMissingItem(referenceId);
        return nullptr;
    }
    Qorv::Data* record = *found;
    // Lookups are hot: the exact class is the usual case and needs no walk of the hierarchy.
    if constexpr (std::is_base_of_v<Qorv::Data, T>)
        if (typeid(*record) == typeid(T)) return static_cast<T*>(record);
    return dynamic_cast<T*>(record);
}

/// A collection of records of class T for one kind: records from a dictionary are T's read from
/// it, records for a designer record are T(NextId(), designer record).
template <class T, ReferenceType Kind>
class DataCollectionOf : public DataCollection {
public:
    using DataCollection::Create;

    Qorv::ReferenceType ReferenceType() const override { return Kind; }
    std::unique_ptr<Qorv::Data> Create(const Engine::ValueDict& dictionary) override {
        return MakeData<T>(dictionary);
    }
    std::unique_ptr<Qorv::Data> Create(IReference& reference) override {
        return std::make_unique<T>(NextId(), reference);
    }
};

} // namespace Qorv
