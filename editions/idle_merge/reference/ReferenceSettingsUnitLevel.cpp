/*
 * Holds the box tables and timing for one ship level, draws weighted rows from them, and converts
 * them to and from JSON. The rows themselves come from the designer fields or the setters; JSON
 * only updates rows that exist, so the tables must be filled before Deserealize for its entries to
 * be used.
 */
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevel.h"

#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Random.h"

#include <algorithm>

namespace Qorv {

namespace {

Engine::ValueList TableJson(const ReferenceSettingsUnitLevel::Table& table) {
    Engine::ValueList rows;
    rows.reserve(table.size());
    for (const auto& row : table)
        if (row) rows.emplace_back(row->Serialize());
    return rows;
}

// Matches entries to rows by index. Three entries for a table of two rows update both and drop the
// third; a missing list or a shorter one leaves the remaining rows unchanged.
void ReadTable(const Engine::ValueDict* dictionary, std::string_view key, ReferenceSettingsUnitLevel::Table& table) {
    const Engine::ValueList* rows = ExtensionsBase::Extract<const Engine::ValueList*>(dictionary, key);
    if (!rows) return;
    const size_t count = std::min(rows->size(), table.size());
    for (size_t i = 0; i < count; ++i)
        if (table[i]) table[i]->Deserealize((*rows)[i].AsDict());
}

} // namespace

// Sums the weights, draws once between zero and the sum, then walks the rows. With weights 70 and
// 30, a draw of 45 takes the first row, as 45 >= 30; a draw of 10 fails there and takes the
// second, as 10 >= 0.
CaseItemGenerationSettings* ReferenceSettingsUnitLevel::Generate(bool gold) const {
    const Table& table = gold ? casesGold : casesUsual;
    int64_t total = 0;
    for (const auto& row : table)
        if (row) total += row->Weight();
    const float r = Engine::Random::Range(0.0f, static_cast<float>(total));
    // Walking down from the total, a row is hit when the draw reaches what is left below it.
    for (const auto& row : table) {
        if (!row) continue;
        total -= row->Weight();
        if (r >= static_cast<float>(total)) return row.get();
    }
    // Reached when the table has no usable row: with weights of zero or more, the last row brings
    // the remainder to 0, which the draw always meets.
    return nullptr;
}

Engine::ValueDict ReferenceSettingsUnitLevel::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("maxUnitLevel", Engine::Value(maxUnitLevel));
    dictionary.Set("usualTimer", Engine::Value(usualTimer));
    dictionary.Set("fastBuyLevel", Engine::Value(fastBuyLevel));
    dictionary.Set("casesUsual", Engine::Value(TableJson(casesUsual)));
    dictionary.Set("casesGold", Engine::Value(TableJson(casesGold)));
    return dictionary;
}

void ReferenceSettingsUnitLevel::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    maxUnitLevel = ExtensionsBase::Extract<int64_t>(dictionary, "maxUnitLevel");
    usualTimer = ExtensionsBase::Extract<int64_t>(dictionary, "usualTimer");
    fastBuyLevel = ExtensionsBase::Extract<int64_t>(dictionary, "fastBuyLevel");
    ReadTable(dictionary, "casesGold", casesGold);
    ReadTable(dictionary, "casesUsual", casesUsual);
}

void ReferenceSettingsUnitLevel::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, maxUnitLevel);
    DeclareListField(v, "casesUsual", casesUsual);
    DeclareListField(v, "casesGold", casesGold);
    QORV_FIELD(v, usualTimer);
    QORV_FIELD(v, fastBuyLevel);
    // The two switches are set from designer data or setters only and are not part of the JSON.
    QORV_FIELD(v, generatorActive);
    QORV_FIELD(v, randomBonusActive);
}

} // namespace Qorv
