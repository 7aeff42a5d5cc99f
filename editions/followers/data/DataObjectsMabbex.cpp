/*
 * Builds the player's skin and effect records and picks among them. The base collection keeps one
 * current record overall, while DataObjectsMabbex narrows that choice to one object group, read
 * from each record's designer record at every call. The Create overrides fix the concrete record
 * type, and the skin and effect getters depend on it: their casts would give nullptr for a plain
 * DataObjectMabbex.
 */
#include "editions/followers/data/DataObjectsMabbex.h"

#include "engine/Log.h"

namespace Qorv::MABBEX {

std::unique_ptr<Qorv::Data> DataObjectsMabbex::Create(const Engine::ValueDict& dictionary) {
    return MakeData<DataObjectMabbex>(dictionary);
}

std::unique_ptr<Qorv::Data> DataObjectsMabbex::Create(IReference& reference) {
    return std::make_unique<DataObjectMabbex>(NextId(), reference);
}

DataObjectMabbex* DataObjectsMabbex::GetCurrent(ObjectGroup group) const {
    for (DataSelectableObject* record : Records())
        if (auto* item = dynamic_cast<DataObjectMabbex*>(record); item && item->IsCurrent() && item->ObjectGroup() == group)
            return item;
    return nullptr;
}

std::vector<DataObjectMabbex*> DataObjectsMabbex::GetItems(ObjectGroup group) const {
    std::vector<DataObjectMabbex*> out;
    // Records returns a new vector on each call, so one copy is kept for both iterators to belong
    // to. Records a, b, c of the group come out as c, b, a.
    const std::vector<DataSelectableObject*> records = Records();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (auto* item = dynamic_cast<DataObjectMabbex*>(*it); item && item->ObjectGroup() == group) out.push_back(item);
    return out;
}

void DataObjectsMabbex::SetCurrent(DataObjectMabbex* value) {
    if (!value) return;
    const ObjectGroup group = value->ObjectGroup();
    // Records switch in collection order, so a listener to a record's event can see a passing
    // state: moving from the first to the second leaves none current for a moment, moving back
    // leaves two. The collection's own event follows when the group is settled.
    for (DataSelectableObject* record : Records())
        if (auto* item = dynamic_cast<DataObjectMabbex*>(record); item && item->ObjectGroup() == group)
            item->SetCurrent(item == value);
    Engine::Log::Debug("Set current: " + value->Id());
    Send();
}

std::unique_ptr<Qorv::Data> DataUnitsMabbex::Create(const Engine::ValueDict& dictionary) {
    return MakeData<DataUnitMabbex>(dictionary);
}

std::unique_ptr<Qorv::Data> DataUnitsMabbex::Create(IReference& reference) {
    return std::make_unique<DataUnitMabbex>(NextId(), reference);
}

DataUnitMabbex* DataUnitsMabbex::Current() const {
    return dynamic_cast<DataUnitMabbex*>(DataSelectableObjects::Current());
}

DataUnitMabbex* DataUnitsMabbex::GetRandom(const std::vector<const Data*>& excluded) const {
    // DrawAllowed is silent, so this warning is the only one. The neutral skin is returned even if
    // it is in the excluded list.
    if (auto* drawn = dynamic_cast<DataUnitMabbex*>(DrawAllowed(excluded))) return drawn;
    Engine::Log::Warning("GetRandom: every skin is excluded; the neutral skin is given");
    return Neutral();
}

DataUnitMabbex* DataUnitsMabbex::Random() const { return dynamic_cast<DataUnitMabbex*>(DataSelectableObjects::Random()); }

DataUnitMabbex* DataUnitsMabbex::Neutral() const {
    for (DataSelectableObject* record : Records())
        if (auto* skin = dynamic_cast<DataUnitMabbex*>(record))
            if (ReferenceUnitMabbex* reference = skin->Reference(); reference && reference->IsNeutral()) return skin;
    return nullptr;
}

std::unique_ptr<Qorv::Data> DataEffectsMabbex::Create(const Engine::ValueDict& dictionary) {
    return MakeData<DataEffectMabbex>(dictionary);
}

std::unique_ptr<Qorv::Data> DataEffectsMabbex::Create(IReference& reference) {
    return std::make_unique<DataEffectMabbex>(NextId(), reference);
}

DataEffectMabbex* DataEffectsMabbex::GetCurrent(ObjectGroup group) const {
    return dynamic_cast<DataEffectMabbex*>(DataObjectsMabbex::GetCurrent(group));
}

} // namespace Qorv::MABBEX
