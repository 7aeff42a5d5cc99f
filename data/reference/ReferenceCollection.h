#pragma once

#include "core/files/ReferenceType.h"
#include "data/reference/DesignerPointer.h"
#include "data/reference/IReference.h"
#include "data/RecordIndex.h"
#include "data/reference/ReferenceBase.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Qorv {

/// A typed list of designer records with lookups by id and by sort key, and the merge of record
/// dictionaries. JSON form: {"items": [record, ...], "type": n}.
/// Designer fields: "fullInitialize", "type" (and the typed list "items" of the concrete class).
class ReferenceCollection : public Engine::Object {
public:
    using ItemList = std::vector<std::shared_ptr<IReference>>;
    using ItemMap = RecordIndex<std::shared_ptr<IReference>>;

    ReferenceCollection() = default;
    ~ReferenceCollection() override = default;

    /// The records in list order, as a new list (changing it does not change the collection).
    virtual ItemList Items() const = 0;
    /// The records sorted by Order, built at the first call.
    virtual const ItemList& ItemsSorted();
    /// The Type of the first record, else the stored type.
    virtual Qorv::ReferenceType Type() const;
    virtual Engine::ValueDict Serialize() const;
    /// Merges the records of "items" by id, then reads the stored type from "type".
    virtual void Deserealize(const Engine::ValueDict* dictionary);
    /// The JSON of the last record (the template for a new one); nullopt for an empty collection.
    virtual std::optional<Engine::ValueDict> NewItem() const;
    /// Replaces the typed list with the given records; the base keeps nothing.
    virtual void Save(ItemList list);
    /// A new record of the collection's record class built from its JSON (which may be null).
    virtual std::shared_ptr<IReference> CreateItem(const Engine::ValueDict* dictionary) = 0;

    /// Id to record, built at the first call from Items in list order (a later id wins).
    const ItemMap& ItemsDict();
    /// The record of that id as a T; a missing id logs "Can't find resource: '{0}'" and gives
    /// nullptr, as does a record of another class.
    template <class T>
    T* GetRef(const std::string& id);
    /// Merges one record dictionary: the record of its "id" reads it in place, else a new record
    /// is appended.
    void Update(const Engine::ValueDict& dictionary);
    /// Removes the last record with that id (if any) and saves the list.
    void Remove(const std::string& id);

    /// Whether the player collection built on this one creates its default records.
    bool FullInitialize() const { return fullInitialize; }
    void SetFullInitialize(bool value) { fullInitialize = value; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    /// Forgets the sorted list and the id map; they are built again at the next use. Called
    /// whenever the list changes, so that lookups never miss a merged record. A collection with
    /// lookups of its own forgets them here too. Counts a designer change (Revisions).
    virtual void ResetCaches();

    bool fullInitialize = true;
    Qorv::ReferenceType type = ReferenceType::None;

private:
    std::optional<ItemList> itemsSorted;
    std::optional<ItemMap> itemsDict;
};

namespace ReferenceCollectionDetail {
void LogMissing(const std::string& id);
} // namespace ReferenceCollectionDetail

template <class T>
T* ReferenceCollection::GetRef(const std::string& id) {
    const std::shared_ptr<IReference>* found = ItemsDict().Find(id);
    if (!found) {
        ReferenceCollectionDetail::LogMissing(id);
        return nullptr;
    }
    IReference* record = found->get();
    // Lookups are hot: the exact class is the usual case and needs no walk of the hierarchy.
    if constexpr (std::is_base_of_v<IReference, T> && !std::is_abstract_v<T>)
        if (typeid(*record) == typeid(T)) return static_cast<T*>(record);
    return dynamic_cast<T*>(record);
}

/// A collection whose typed list holds records of class T; every one of them stores the records
/// that Update merges in.
template <class T>
class ReferenceCollectionOf : public ReferenceCollection {
public:
    ItemList Items() const override {
        ItemList list;
        list.reserve(items.size());
        for (const auto& item : items)
            if (item) list.push_back(item);
        return list;
    }

    void Save(ItemList list) override {
        items.clear();
        items.reserve(list.size());
        for (auto& item : list)
            if (auto typed = std::dynamic_pointer_cast<T>(item)) items.push_back(std::move(typed));
        ResetCaches();
    }

    std::shared_ptr<IReference> CreateItem(const Engine::ValueDict* dictionary) override {
        return MakeReference<T>(dictionary);
    }

    /// The typed list.
    const std::vector<std::shared_ptr<T>>& List() const { return items; }
    /// Replaces the typed list (tools and tests build collections in code).
    void SetList(std::vector<std::shared_ptr<T>> list) {
        items = std::move(list);
        ResetCaches();
    }

    void DeclareFields(Engine::FieldVisitor& v) {
        ReferenceCollection::DeclareFields(v);
        DeclareListField(v, "items", items);
        if (v.IsReading()) ResetCaches();
    }

protected:
    std::vector<std::shared_ptr<T>> items;
};

} // namespace Qorv
