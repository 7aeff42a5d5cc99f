#pragma once

#include "data/player/DataCollection.h"
#include "editions/followers/data/DataSelectableObject.h"

#include <vector>

namespace Qorv::MABBEX {

/// Player records of selectable objects (ReferenceType::Selectable by default), of which one is
/// current.
class DataSelectableObjects : public DataCollectionOf<DataSelectableObject, ReferenceType::Selectable> {
public:
    /// The first record, in collection order, that is current; nullptr when none is.
    DataSelectableObject* Current() const;
    /// Makes value the only current record (nullptr: none); each record that changes raises its
    /// change event, then the collection raises its own once.
    void SetCurrent(DataSelectableObject* value);
    /// A uniformly random record that is not in the excluded list, drawn once among the allowed
    /// ones; nullptr (and a warning) when every record is excluded.
    virtual DataSelectableObject* GetRandom(const std::vector<const Data*>& excluded) const;
    /// A uniformly random record, or nullptr for an empty collection.
    DataSelectableObject* Random() const;

protected:
    /// The records, typed.
    std::vector<DataSelectableObject*> Records() const;
    /// One uniform draw among the records not excluded; nullptr, silently, when none is left.
    DataSelectableObject* DrawAllowed(const std::vector<const Data*>& excluded) const;
};

} // namespace Qorv::MABBEX
