#pragma once

#include "data/player/DataCollection.h"
#include "data/player/DataTop.h"
#include "data/reference/ReferenceTops.h"

#include <memory>

namespace Qorv {

/// The player's leaderboards (ReferenceType::Tops).
class DataTops : public DataCollectionOf<DataTop, ReferenceType::Tops> {
public:
    using DataCollectionOf<DataTop, ReferenceType::Tops>::Create;

    /// A top made from the dictionary (its own keys are read only here).
    std::unique_ptr<Qorv::Data> Create(const Engine::ValueDict& dictionary) override {
        return std::make_unique<DataTop>(dictionary);
    }
    /// The designer collection as ReferenceTops.
    ReferenceTops* Reference() { return dynamic_cast<ReferenceTops*>(DataCollection::Reference()); }
};

} // namespace Qorv
