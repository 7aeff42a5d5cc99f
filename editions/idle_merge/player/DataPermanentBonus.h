#pragma once

#include "data/player/Data.h"
#include "data/contracts/IPermanentBonus.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/reference/ReferencePermanentBonus.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

class IPayer;
class Settings;

/// The player's grade of an upgrade line (ReferenceType::PermatentBonuses). A new line starts at
/// grade 0, so every line needs a grade 0; it moves up one grade per buy and never back.
/// JSON key after the base's: "grade".
class DataPermanentBonus : public Data, public IPermanentBonus {
public:
    DataPermanentBonus() = default;
    DataPermanentBonus(std::string id, const IReference& reference);

    int64_t Grade() const { return grade; }
    /// Sets the grade, not announced (a new revision).
    void SetGrade(int64_t value) {
        grade = value;
        Revise();
    }
    /// The line's designer record, cached while its id matches.
    ReferencePermanentBonus* Reference() override;
    /// The grade record of Grade; a missing one logs "Try to get empty Grade with key ..." and
    /// gives nullptr.
    ReferenceBonusGrade* CurrentGrade();
    /// The grade record of Grade + 1, or nullptr at the last grade.
    ReferenceBonusGrade* NextGrade();
    /// The current value of that setting of the current grade; 0 without one.
    float GetBonus(SettingName name) const override;
    /// Pays the next grade's price and moves up to it; announced. False, with nothing changed, at
    /// the last grade or when the price cannot be paid.
    bool Buy(IPayer* payer);

    /// The settings of the current grade (a price's discount reads them), or nullptr.
    const Qorv::Settings* CurrentGradeSettings() override;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    ReferenceBonusGrades* Grades();

    int64_t grade = 0;
    // Not saved: kept while its id matches.
    Engine::Ref<ReferencePermanentBonus> referenceBonus;
};

} // namespace Qorv
