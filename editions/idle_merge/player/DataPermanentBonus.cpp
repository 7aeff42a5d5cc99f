/*
 * Keeps the player's grade in an upgrade line and derives from it the settings, the bonus value
 * and the price of the next step. Grade lookups start at the cached designer line, go on to its
 * list of grades and pick one by level. Buy pays for the next grade and then moves up to it.
 */
#include "editions/idle_merge/player/DataPermanentBonus.h"

#include "core/files/JsonConversion.h"
#include "data/prices/IPrice.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"

namespace Qorv {

DataPermanentBonus::DataPermanentBonus(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferencePermanentBonus* DataPermanentBonus::Reference() {
    if (ReferencePermanentBonus* cached = referenceBonus.Get(); cached && cached->Id() == referenceId) return cached;
    auto* found = dynamic_cast<ReferencePermanentBonus*>(Data::Reference());
    referenceBonus.Reset(found);
    return found;
}

ReferenceBonusGrades* DataPermanentBonus::Grades() {
    ReferencePermanentBonus* line = Reference();
    return line ? line->Grades() : nullptr;
}

ReferenceBonusGrade* DataPermanentBonus::CurrentGrade() {
    ReferenceBonusGrades* grades = Grades();
    ReferenceBonusGrade* current = grades ? grades->GradeOfLevel(grade) : nullptr;
    // A missing line or grade list ends here as well, since current is null in those cases too.
    // NextGrade stays silent, because having no next grade is normal at the end of a line.
    if (!current)
        Engine::Log::Error("Try to get empty Grade with key " + std::to_string(grade) + " from ReferenceBonusGrade " +
                               referenceId,
                           this);
    return current;
}

ReferenceBonusGrade* DataPermanentBonus::NextGrade() {
    ReferenceBonusGrades* grades = Grades();
    // At grade 3 this looks up level 4; null tells Buy that there is nothing left to purchase.
    return grades ? grades->GradeOfLevel(SaturatingAdd(grade, 1)) : nullptr;
}

float DataPermanentBonus::GetBonus(SettingName name) const {
    // The lookups fill caches only; the record itself does not change.
    ReferenceBonusGrade* current = const_cast<DataPermanentBonus*>(this)->CurrentGrade();
    return current ? current->Settings()->Item(name)->current : 0.0f;
}

bool DataPermanentBonus::Buy(IPayer* payer) {
    ReferenceBonusGrade* next = NextGrade();
    // The next grade is checked before Pay, so nothing is charged when there is none, and grade
    // moves only after Pay has returned true.
    if (!next || !next->Price()->Pay(payer, nullptr)) return false;
    grade = SaturatingAdd(grade, 1);
    Send();
    return true;
}

const Settings* DataPermanentBonus::CurrentGradeSettings() {
    ReferenceBonusGrade* current = CurrentGrade();
    return current ? current->Settings() : nullptr;
}

Engine::ValueDict DataPermanentBonus::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("grade", Engine::Value(grade));
    return dictionary;
}

void DataPermanentBonus::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    grade = ExtensionsBase::Extract<int64_t>(dictionary, "grade");
}

} // namespace Qorv
