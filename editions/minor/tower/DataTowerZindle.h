#pragma once

#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "editions/minor/tower/ReferenceTowerZindle.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The player's tower: how many of its grades are built. JSON keys after Data's: "level" (a long).
class DataTowerZindle : public Data {
public:
    DataTowerZindle() = default;
    /// A new tower: no grade built.
    DataTowerZindle(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

    /// Grades built so far.
    int64_t Level() const { return level; }
    void SetLevel(int64_t value) { level = value; }

    ReferenceTowerZindle* Reference() override;
    /// The grade built next: the grade at min(number of grades - 1, Level), the last one once
    /// every grade is built; nullptr without a designer record or grades.
    ReferenceTowerGradeZindle* CurrentGrade();
    /// Every grade is built (Level has reached the number of grades); also true for a tower
    /// without grades, which has nothing to build.
    bool Max();
    /// Builds the next grade: pays its price with the payer, then Level + 1 and the change notice.
    /// False, paying nothing, once every grade is built or when the price is not paid.
    bool Upgrade(IPayer* payer);
    /// A reward of grades: Level grows by the amount, truncated toward zero; the change notice.
    bool Reward(IPrice& price, IPayer* payer) override;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    int64_t level = 0;
};

} // namespace Qorv
