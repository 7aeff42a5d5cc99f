#pragma once

#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "editions/kids/DataLocation.h"

#include <vector>

namespace Qorv::ZIVIDA {

/// The player's locations, one record per designer location.
class DataLocations : public DataCollectionOf<DataLocation, ReferenceType::Locations> {
public:
    using DataCollectionOf::Create;
    /// A record read from stored JSON takes its designer record's isDefault as IsCurrent.
    std::unique_ptr<Qorv::Data> Create(const Engine::ValueDict& dictionary) override;
    /// The records whose designer record resolves, in reverse item-list order.
    std::vector<DataLocation*> GetItems();
    /// The record at that index of the item list, or nullptr.
    DataLocation* At(int index) const;
    /// The index of the record in the item list, -1 when absent.
    int IndexOf(const DataLocation* record) const;
};

} // namespace Qorv::ZIVIDA
