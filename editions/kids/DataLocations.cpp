/*
 * Creates location records from stored JSON and finds them by position in the item list. At and
 * IndexOf share the list's own order, while GetItems returns a filtered and reversed view, so its
 * positions do not fit them.
 */
#include "editions/kids/DataLocations.h"

#include <charconv>

namespace Qorv::ZIVIDA {

// A record with no designer record keeps the flag it loaded.
std::unique_ptr<Qorv::Data> DataLocations::Create(const Engine::ValueDict& dictionary) {
    auto record = MakeData<DataLocation>(dictionary);
    // A stored "isCurrent" never survives a load: the designer default decides.
    if (ReferenceLocation* location = record->Reference()) record->SetCurrent(location->isDefault);
    return record;
}

std::vector<DataLocation*> DataLocations::GetItems() {
    std::vector<DataLocation*> out;
    const ItemList& list = Items();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (auto* location = dynamic_cast<DataLocation*>(it->get()); location && location->Reference())
            out.push_back(location);
    return out;
}

DataLocation* DataLocations::At(int index) const {
    const ItemList& list = Items();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return dynamic_cast<DataLocation*>(list[static_cast<size_t>(index)].get());
}

int DataLocations::IndexOf(const DataLocation* record) const {
    if (!record) return -1;
    const ItemList& list = Items();
    // Compares addresses, so another object with the same id gives -1, which At answers with
    // nullptr.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == record) return static_cast<int>(i);
    return -1;
}

} // namespace Qorv::ZIVIDA
