#pragma once

#include "editions/idle_merge/reference/ReferenceBonus.h"
#include "editions/idle_merge/reference/ReferenceBonusGrades.h"
#include "engine/Fields.h"

#include <cstdint>
#include <memory>

namespace Qorv {

/// An upgrade line of the idle merge edition (ReferenceType::PermatentBonuses), bought grade by
/// grade: the track earning, the ship discount, the offline earning...
/// Designer fields after the base's: "place", "grades". JSON keys after the base's: "place",
/// "grades" (a collection's JSON).
class ReferencePermanentBonus : public ReferenceBonus {
public:
    /// Which shop lists the line: 1 the upgrade tab of the ship shop, 2 the tycoon shop.
    int64_t Place() const { return place; }
    void SetPlace(int64_t value) { place = value; }
    /// Never null.
    ReferenceBonusGrades* Grades() const { return grades.get(); }

    Engine::ValueDict Serialize() const override;
    /// The base keys, "place" and "grades" (into the line's grades); then grades without a name
    /// or a description are named after the line.
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t place = 1;
    std::shared_ptr<ReferenceBonusGrades> grades = std::make_shared<ReferenceBonusGrades>();
};

} // namespace Qorv
