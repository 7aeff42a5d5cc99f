#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Qorv {

/// The grades of one upgrade line (nested in its designer record), found by grade number.
class ReferenceBonusGrades : public ReferenceCollectionOf<ReferenceBonusGrade> {
public:
    using GradeMap = std::unordered_map<int64_t, std::shared_ptr<ReferenceBonusGrade>>;

    /// Grade number to grade, built at the first call from the list in order (a later grade of
    /// the same number wins).
    const GradeMap& ItemsByLevel();
    /// The grade of that number, or nullptr.
    ReferenceBonusGrade* GradeOfLevel(int64_t level);
    /// Names the grades after their line: a grade without a name gets lineId + ".name", one without
    /// a description lineId + ".description".
    void NameAfter(const std::string& lineId);

protected:
    void ResetCaches() override;

private:
    std::optional<GradeMap> itemsByLevel;
};

} // namespace Qorv
