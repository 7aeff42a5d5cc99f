#pragma once

#include "data/requirements/Requirement.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

class IReferenceUnit;
class IUnitRecord;

/// A ship level of the idle merge edition that the player must have owned once; the first ship
/// level is always open. Tag "requirement.unitLevel".
/// Designer fields and JSON keys after the base's: "unitLevel".
class RequirementUnitLevel : public Requirement {
public:
    std::string RequirementType() const override { return "requirement.unitLevel"; }

    /// The designer ship kind of level unitLevel, looked up while none is cached.
    IReferenceUnit* ReferenceUnit();
    /// The player's record of that ship kind, looked up while none is cached.
    IUnitRecord* DataUnit();
    /// False without the player's record of the level; else whether a ship of the level was ever
    /// owned, or the level is below 2.
    bool Check(IPayer* payer) override;
    /// The designer ship's hidden icon; "UI/Icons/Icon_lock" without the designer ship.
    std::string Icon() const override;

    int64_t UnitLevel() const { return unitLevel; }
    void SetUnitLevel(int64_t value);

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t unitLevel = 1;
    // Not designer data: kept once found.
    Engine::Ref<IReferenceUnit> referenceUnit;
    Engine::Ref<IUnitRecord> dataUnit;
};

} // namespace Qorv
