/*
 * Merges JSON records into a list by id and keeps two lookups over it, one by id and one by order,
 * built on demand. The list itself belongs to the derived class: the code here reads it through
 * Items, which gives a copy, and writes it back through Save. Each record of a read goes through
 * Update, which either changes the known record in place or appends a new one. A change made
 * either way ends in ResetCaches, so the lookups are built from the current list at their next
 * use.
 */
#include "data/reference/ReferenceCollection.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/Revisions.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

using ExtensionsBase::Extract;

namespace ReferenceCollectionDetail {

void LogMissing(const std::string& id) {
    Engine::Log::Error(ExtensionMethods::Format("Can't find resource: '{0}'", id));
}

} // namespace ReferenceCollectionDetail

const ReferenceCollection::ItemList& ReferenceCollection::ItemsSorted() {
    if (!itemsSorted) {
        ItemList list = Items();
        // A stable sort keeps records of equal order in list order: orders 2, 1, 2 give the second
        // record, then the first, then the third.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
        itemsSorted = std::move(list);
    }
    return *itemsSorted;
}

Qorv::ReferenceType ReferenceCollection::Type() const {
    ItemList list = Items();
    return list.empty() ? type : list.front()->Type();
}

const ReferenceCollection::ItemMap& ReferenceCollection::ItemsDict() {
    if (!itemsDict) {
        ItemMap map;
        ItemList list = Items();
        map.Reserve(list.size());
        for (auto& item : list) map.Set(item->Id(), item);
        itemsDict = std::move(map);
    }
    return *itemsDict;
}

Engine::ValueDict ReferenceCollection::Serialize() const {
    Engine::ValueList records;
    for (const auto& item : Items()) records.emplace_back(item->Serialize());
    Engine::ValueDict dictionary;
    dictionary.Set("items", Engine::Value(std::move(records)));
    dictionary.Set("type", Engine::Value(static_cast<int64_t>(Type())));
    return dictionary;
}

void ReferenceCollection::Deserealize(const Engine::ValueDict* dictionary) {
    const Engine::ValueList* records = Extract<const Engine::ValueList*>(dictionary, "items");
    if (!records) {
        Engine::Log::Error("itemsData == null" + JsonHelper::Location());
    } else {
        for (size_t i = 0; i < records->size(); ++i) {
            const Engine::ValueDict* record = (*records)[i].AsDict();
            if (!record) {
                JsonHelper::NoteProblem("", ExtensionMethods::Format("Item {0} of \"items\" is not a dictionary: it is {1}",
                                                                     static_cast<int64_t>(i),
                                                                     Engine::ToString((*records)[i].Kind())));
                continue;
            }
            // Records that the dictionary does not name stay in the list. Each merge drops the id
            // map, so a second entry with the same id finds the record that the first one added.
            Update(*record);
        }
    }
    // Read even when "items" is missing. Type prefers the first record's type while the list holds
    // one.
    type = static_cast<Qorv::ReferenceType>(static_cast<int32_t>(Extract<int64_t>(dictionary, "type")));
}

std::optional<Engine::ValueDict> ReferenceCollection::NewItem() const {
    ItemList list = Items();
    if (list.empty()) return std::nullopt;
    return list.back()->Serialize();
}

void ReferenceCollection::Save(ItemList list) { (void)list; }

void ReferenceCollection::Update(const Engine::ValueDict& dictionary) {
    const JsonHelper::RecordScope scope(&dictionary);
    const std::string id = Extract<std::string>(dictionary, "id");
    if (const std::shared_ptr<IReference>* found = ItemsDict().Find(id)) {
        (*found)->Deserealize(&dictionary);
        if (JsonHelper::Detail::checkingKeys) ReferenceDetail::MarkWrittenKeys(&dictionary, **found);
        // The merge may change what the lookups are keyed or sorted by (an order, a place).
        ResetCaches();
        return;
    }
    std::shared_ptr<IReference> record = CreateItem(&dictionary);
    if (!record) return;
    if (JsonHelper::Detail::checkingKeys) ReferenceDetail::MarkWrittenKeys(&dictionary, *record);
    ItemList list = Items();
    // The list is a copy, so the new record joins the collection only when Save stores it.
    list.push_back(std::move(record));
    Save(std::move(list));
    ResetCaches();
}

void ReferenceCollection::Remove(const std::string& id) {
    ItemList list = Items();
    // Searching from the back takes the record that ItemsDict gives for a duplicated id; an
    // earlier one with that id is then the one found. The index is tested before it is lowered, so
    // an empty list does not enter the loop.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i]->Id() == id) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    Save(std::move(list));
    ResetCaches();
}

void ReferenceCollection::ResetCaches() {
    // Every change of the list comes here: lookups may give other records now.
    Revisions::DesignerChange();
    itemsSorted.reset();
    itemsDict.reset();
}

void ReferenceCollection::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, fullInitialize);
    QORV_FIELD(v, type);
}

} // namespace Qorv
