/*
 * Finds, marks and draws records of a collection. Records gives the typed list that the other
 * methods walk; its pointers do not own the records, the collection does. GetRandom adds only a
 * warning to DrawAllowed, so a derived class can call DrawAllowed itself and supply its own
 * fallback.
 */
#include "editions/followers/data/DataSelectableObjects.h"

#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace Qorv::MABBEX {

std::vector<DataSelectableObject*> DataSelectableObjects::Records() const {
    std::vector<DataSelectableObject*> out;
    out.reserve(Items().size());
    // Items of another type are left out, so the list can be shorter than Items().
    for (const auto& item : Items())
        if (auto* record = dynamic_cast<DataSelectableObject*>(item.get())) out.push_back(record);
    return out;
}

DataSelectableObject* DataSelectableObjects::Current() const {
    for (DataSelectableObject* record : Records())
        if (record->IsCurrent()) return record;
    return nullptr;
}

void DataSelectableObjects::SetCurrent(DataSelectableObject* value) {
    for (DataSelectableObject* record : Records()) record->SetCurrent(record == value);
    Send();
}

DataSelectableObject* DataSelectableObjects::DrawAllowed(const std::vector<const Data*>& excluded) const {
    std::vector<DataSelectableObject*> allowed;
    // Exclusion compares addresses, not ids.
    for (DataSelectableObject* record : Records())
        if (std::find(excluded.begin(), excluded.end(), record) == excluded.end()) allowed.push_back(record);
    if (allowed.empty()) return nullptr;
    // The check above keeps Range from being called with 0 and 0; with three allowed records it
    // gets 0 and 3.
    return allowed[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(allowed.size())))];
}

DataSelectableObject* DataSelectableObjects::GetRandom(const std::vector<const Data*>& excluded) const {
    DataSelectableObject* drawn = DrawAllowed(excluded);
    if (!drawn) Engine::Log::Warning("GetRandom: every record is excluded; none is given");
    return drawn;
}

DataSelectableObject* DataSelectableObjects::Random() const {
    const std::vector<DataSelectableObject*> records = Records();
    if (records.empty()) return nullptr;
    return records[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(records.size())))];
}

} // namespace Qorv::MABBEX
