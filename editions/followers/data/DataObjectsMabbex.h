#pragma once

#include "editions/followers/data/DataObjectMabbex.h"
#include "editions/followers/data/DataSelectableObjects.h"
#include "editions/followers/data/ObjectGroup.h"

#include <memory>
#include <vector>

namespace Qorv::MABBEX {

/// Player records of skins or leader effects, whose current item is chosen per object group.
class DataObjectsMabbex : public DataSelectableObjects {
public:
    using DataSelectableObjects::Create;
    using DataSelectableObjects::SetCurrent;

    std::unique_ptr<Qorv::Data> Create(const Engine::ValueDict& dictionary) override;
    std::unique_ptr<Qorv::Data> Create(IReference& reference) override;

    /// The first current record of the group, in collection order, or nullptr.
    DataObjectMabbex* GetCurrent(ObjectGroup group) const;
    /// The records of the group in reverse collection order.
    std::vector<DataObjectMabbex*> GetItems(ObjectGroup group) const;
    /// Makes value the only current record of its own group (the other groups keep theirs), logs
    /// "Set current: " + its id and raises the collection's change event. nullptr is ignored.
    void SetCurrent(DataObjectMabbex* value);
};

/// The player's unit skins (ReferenceType::Units).
class DataUnitsMabbex : public DataObjectsMabbex {
public:
    using DataObjectsMabbex::Create;

    Qorv::ReferenceType ReferenceType() const override { return ReferenceType::Units; }
    std::unique_ptr<Qorv::Data> Create(const Engine::ValueDict& dictionary) override;
    std::unique_ptr<Qorv::Data> Create(IReference& reference) override;

    /// The first current skin, or nullptr.
    DataUnitMabbex* Current() const;
    /// Makes value the only current skin in the whole collection.
    void SetCurrent(DataUnitMabbex* value) { DataSelectableObjects::SetCurrent(value); }
    /// A uniformly random skin not in the excluded list, drawn once among the allowed ones; when
    /// every skin is excluded, the neutral skin with one warning.
    DataUnitMabbex* GetRandom(const std::vector<const Data*>& excluded) const override;
    DataUnitMabbex* Random() const;
    /// The first skin, in collection order, whose designer record is marked isNeutral; nullptr
    /// when there is none.
    DataUnitMabbex* Neutral() const;
};

/// The player's leader effects (ReferenceType::Effects).
class DataEffectsMabbex : public DataObjectsMabbex {
public:
    using DataObjectsMabbex::Create;

    Qorv::ReferenceType ReferenceType() const override { return ReferenceType::Effects; }
    std::unique_ptr<Qorv::Data> Create(const Engine::ValueDict& dictionary) override;
    std::unique_ptr<Qorv::Data> Create(IReference& reference) override;

    DataEffectMabbex* GetCurrent(ObjectGroup group) const;
};

} // namespace Qorv::MABBEX
