/*
 * Tracks a tower's progress as one number, which is both the count of grades built and the index
 * of the grade to build next. Upgrade raises it against payment and Reward raises it freely; both
 * then send the change notice. The grades and their prices come from the designer record.
 */
#include "editions/minor/tower/DataTowerZindle.h"

#include "data/prices/IPrice.h"

#include <algorithm>

namespace Qorv {

ReferenceTowerZindle* DataTowerZindle::Reference() { return dynamic_cast<ReferenceTowerZindle*>(Data::Reference()); }

ReferenceTowerGradeZindle* DataTowerZindle::CurrentGrade() {
    ReferenceTowerZindle* tower = Reference();
    if (!tower) return nullptr;
    const auto& grades = tower->Grades().List();
    if (grades.empty()) return nullptr;
    const int64_t last = static_cast<int64_t>(grades.size()) - 1;
    // With 3 grades, level 0 gives index 0, level 2 gives index 2, and level 3 or more still gives
    // index 2. A negative level gives index 0.
    return grades[static_cast<size_t>(std::clamp<int64_t>(level, 0, last))].get();
}

bool DataTowerZindle::Max() {
    ReferenceTowerZindle* tower = Reference();
    if (!tower) return true;
    // The count of grades built decides, not the designer order of a grade: the last grade is
    // offered until it is built.
    return level >= static_cast<int64_t>(tower->Grades().List().size());
}

bool DataTowerZindle::Upgrade(IPayer* payer) {
    // Must come first, since CurrentGrade keeps returning the last grade of a finished tower and
    // it would be paid for again.
    if (Max()) return false;
    ReferenceTowerGradeZindle* grade = CurrentGrade();
    // The level moves only after the price is paid, so a refused payment leaves the tower
    // unchanged.
    if (!grade || !grade->Price()->Pay(payer, {})) return false;
    level = SaturatingAdd(level, 1);
    Send();
    return true;
}

bool DataTowerZindle::Reward(IPrice& price, IPayer* payer) {
    // An amount of 2.7 adds 2 grades. The level is not cut to the number of grades and may pass
    // it; Max and CurrentGrade both allow for that.
    level = SaturatingAdd(level, TruncateToLong(price.GetAmount(payer)));
    Send();
    return true;
}

Engine::ValueDict DataTowerZindle::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("level", Engine::Value(level));
    return dictionary;
}

void DataTowerZindle::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    if (const Engine::Value* value = dictionary->Find("level"))
        if (const int64_t* whole = value->AsLong()) level = *whole;
}

} // namespace Qorv
