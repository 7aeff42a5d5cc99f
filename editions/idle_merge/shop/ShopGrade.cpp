/*
 * Sorts the grades of the matching upgrade lines into three groups by comparing each level with
 * its line's current grade, then joins the groups into one list.
 */
#include "editions/idle_merge/shop/ShopGrade.h"

#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/reference/ReferenceBonusGrades.h"
#include "editions/idle_merge/reference/ReferencePermanentBonus.h"

#include <algorithm>

namespace Qorv {

std::vector<ShopGrade> OrderShopGrades(DataPermanentBonuses& lines, int64_t place) {
    std::vector<ShopGrade> next, later, reached;
    for (const auto& record : lines.Items()) {
        auto* line = dynamic_cast<DataPermanentBonus*>(record.get());
        ReferencePermanentBonus* designer = line ? line->Reference() : nullptr;
        if (!designer || designer->Place() != place) continue;
        const ReferenceBonusGrade* nextGrade = line->NextGrade();
        for (const auto& item : designer->Grades()->Items()) {
            auto* grade = dynamic_cast<ReferenceBonusGrade*>(item.get());
            if (!grade) continue;
            const ShopGrade entry{grade, line};
            // For a line at grade 2 with designer grades 0 to 4 and a nextGrade of level 3, grade
            // 4 goes to later, 3 to next, and 0, 1 and 2 to reached. Without a nextGrade nothing
            // enters later.
            if (nextGrade && grade->Level() > nextGrade->Level()) later.push_back(entry);
            else if (grade->Level() == line->Grade() + 1) next.push_back(entry);
            else reached.push_back(entry);
        }
    }
    const auto byLevel = [](const ShopGrade& a, const ShopGrade& b) { return a.grade->Level() < b.grade->Level(); };
    // The groups were filled line by line, so a stable sort keeps collection order among equal
    // levels, which a plain sort need not do.
    std::stable_sort(next.begin(), next.end(), byLevel);
    std::stable_sort(later.begin(), later.end(), byLevel);
    std::stable_sort(reached.begin(), reached.end(), byLevel);
    next.insert(next.end(), later.begin(), later.end());
    next.insert(next.end(), reached.begin(), reached.end());
    return next;
}

} // namespace Qorv
