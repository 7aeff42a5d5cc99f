/*
 * Looks grades up through a map that is built on demand from the list and dropped by ResetCaches,
 * so a grade whose number changes later is found under it only after a reset.
 */
#include "editions/idle_merge/reference/ReferenceBonusGrades.h"

namespace Qorv {

const ReferenceBonusGrades::GradeMap& ReferenceBonusGrades::ItemsByLevel() {
    // An empty optional means not built yet; a built but empty map is kept and not rebuilt.
    if (!itemsByLevel) {
        itemsByLevel.emplace();
        for (const auto& grade : items)
            if (grade) (*itemsByLevel)[grade->Level()] = grade;
    }
    return *itemsByLevel;
}

ReferenceBonusGrade* ReferenceBonusGrades::GradeOfLevel(int64_t level) {
    const GradeMap& map = ItemsByLevel();
    auto found = map.find(level);
    return found == map.end() ? nullptr : found->second.get();
}

void ReferenceBonusGrades::NameAfter(const std::string& lineId) {
    for (const auto& grade : items) {
        if (!grade) continue;
        // Unnamed grades of a line share one key; the grade number put in as {0} tells them apart.
        if (grade->Name().empty()) grade->SetName(lineId + ".name");
        if (grade->Description().empty()) grade->SetDescription(lineId + ".description");
    }
    // Grades read in place may have changed their numbers.
    ResetCaches();
}

void ReferenceBonusGrades::ResetCaches() {
    ReferenceCollectionOf<ReferenceBonusGrade>::ResetCaches();
    itemsByLevel.reset();
}

} // namespace Qorv
