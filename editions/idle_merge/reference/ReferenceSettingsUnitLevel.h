#pragma once

#include "data/reference/Reference.h"
#include "editions/idle_merge/CaseItemGenerationSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Qorv {

/// Box generation and quick-buy settings that apply while maxUnitLevel is the highest ship level
/// the player owns, with the weighted box tables of usual and golden boxes.
/// Designer fields after the base's: "maxUnitLevel", "casesUsual", "casesGold", "usualTimer",
/// "fastBuyLevel", "generatorActive", "randomBonusActive". JSON keys after the base's:
/// "maxUnitLevel", "usualTimer", "fastBuyLevel", "casesUsual", "casesGold".
class ReferenceSettingsUnitLevel : public Reference {
public:
    using Table = std::vector<std::shared_ptr<CaseItemGenerationSettings>>;

    /// The highest owned ship level this record applies to (its key).
    int64_t Level() const { return maxUnitLevel; }
    void SetLevel(int64_t value) { maxUnitLevel = value; }
    /// Seconds between two usual boxes.
    int64_t UsualTimer() const { return usualTimer; }
    void SetUsualTimer(int64_t value) { usualTimer = value; }
    /// Level of the ship the quick-buy button sells.
    int64_t FastBuyLevel() const { return fastBuyLevel; }
    void SetFastBuyLevel(int64_t value) { fastBuyLevel = value; }
    bool GeneratorEnabled() const { return generatorActive; }
    void SetGeneratorEnabled(bool value) { generatorActive = value; }
    bool RandomBonusEnabled() const { return randomBonusActive; }
    void SetRandomBonusEnabled(bool value) { randomBonusActive = value; }
    const Table& CasesUsual() const { return casesUsual; }
    void SetCasesUsual(Table value) { casesUsual = std::move(value); }
    const Table& CasesGold() const { return casesGold; }
    void SetCasesGold(Table value) { casesGold = std::move(value); }

    /// One row of the golden (gold) or usual table, each with the chance weight / sum of the
    /// weights; nullptr for an empty table.
    CaseItemGenerationSettings* Generate(bool gold) const;

    Engine::ValueDict Serialize() const override;
    /// The base keys and the three numbers; then each entry of "casesGold", then of "casesUsual",
    /// is read into the row of the same index of the existing table. The tables are designer data:
    /// entries beyond a table's length are not read.
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t maxUnitLevel = 1;
    Table casesUsual;
    Table casesGold;
    int64_t usualTimer = 20;
    int64_t fastBuyLevel = 1;
    bool generatorActive = true;
    bool randomBonusActive = true;
};

} // namespace Qorv
