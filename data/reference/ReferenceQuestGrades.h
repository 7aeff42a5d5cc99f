#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceQuestGrade.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Qorv {

/// The grades of one quest (nested in its designer record), found by grade level.
class ReferenceQuestGrades : public ReferenceCollectionOf<ReferenceQuestGrade> {
public:
    using GradeMap = std::unordered_map<int64_t, std::shared_ptr<ReferenceQuestGrade>>;

    /// Level to grade, built at the first call from the list in order (a later grade of the same
    /// level wins).
    const GradeMap& ItemsByLevel();
    /// The grade of that level, or nullptr.
    ReferenceQuestGrade* GradeOfLevel(int64_t level);
    /// Names the grades after their quest: each id becomes questId + ".grades." + its level, and a
    /// grade without a name gets defaultName.
    void Rename(const std::string& questId, const std::string& defaultName);

protected:
    void ResetCaches() override;

private:
    std::optional<GradeMap> itemsByLevel;
};

} // namespace Qorv
