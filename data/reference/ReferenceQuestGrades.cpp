/*
 * Finds a quest's grades by level through a map built on demand from the list, which ResetCaches
 * drops together with the base's caches so that the next lookup rebuilds it.
 */
#include "data/reference/ReferenceQuestGrades.h"

namespace Qorv {

const ReferenceQuestGrades::GradeMap& ReferenceQuestGrades::ItemsByLevel() {
    if (!itemsByLevel) {
        itemsByLevel.emplace();
        for (const auto& grade : items)
            if (grade) (*itemsByLevel)[grade->Level()] = grade;
    }
    return *itemsByLevel;
}

ReferenceQuestGrade* ReferenceQuestGrades::GradeOfLevel(int64_t level) {
    const GradeMap& map = ItemsByLevel();
    auto found = map.find(level);
    return found == map.end() ? nullptr : found->second.get();
}

void ReferenceQuestGrades::Rename(const std::string& questId, const std::string& defaultName) {
    for (const auto& grade : items) {
        if (!grade) continue;
        // Two grades of level 2 in the quest "quests.a" would both become "quests.a.grades.2", so
        // the ids are unique only while the levels are.
        grade->SetId(questId + ".grades." + std::to_string(grade->Level()));
        if (grade->Name().empty()) grade->SetName(defaultName);
    }
    // The id map was built with the old ids.
    ResetCaches();
}

void ReferenceQuestGrades::ResetCaches() {
    ReferenceCollectionOf<ReferenceQuestGrade>::ResetCaches();
    itemsByLevel.reset();
}

} // namespace Qorv
