/*
 * Checks a row of the box table, read through CaseItemGenerationSettings, in two directions: a
 * stored row must serialize back to the identical text, and a row with an absent or mistyped
 * number must log an exact line and still come out as a row holding 0. Both tests parse the same
 * stored text through Row and open a ReadScope before building the row, because the expected log
 * lines carry the file name given to that scope.
 */
#include "core/files/JsonConversion.h"
#include "editions/idle_merge/CaseItemGenerationSettings.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

// A row of the box table as the designer file holds it, in the order the row writes its keys; the
// row names itself after its level and weight.
constexpr const char* storedRow = R"({
    "id": "Unit 4 = 25",
    "order": 3,
    "type": 2,
    "icon": "icons/box",
    "iconComplete": "icons/box.open",
    "name": "Unit 4 = 25",
    "template": "templates/box",
    "level": 4,
    "weight": 25
})";

// Each call parses a new dictionary, so a case may remove or replace keys without changing the row
// of the next case.
ValueDict Row() { return *JsonHelper::FromJSON(storedRow); }

} // namespace

TEST(CaseRowForm, ARowIsWrittenBackAsStored) {
    LogCapture log;
    const ValueDict stored = Row();
    JsonHelper::ReadScope scope("cases.json", true);
    EXPECT_EQ(JsonHelper::ToJSON(MakeReference<CaseItemGenerationSettings>(&stored)->Serialize()), storedRow);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST(CaseRowForm, AMissingOrMistypedNumberReadsAsZero) {
    struct Case {
        const char* key;
        Value value; // null: the key is left out
        const char* line;
        LogLevel level;
    };
    const Case cases[] = {
        {"level", Value(), "Key was not found 'level' (file 'cases.json', record 'Unit 4 = 25')", LogLevel::Warning},
        {"weight", Value(), "Key was not found 'weight' (file 'cases.json', record 'Unit 4 = 25')", LogLevel::Warning},
        {"weight", Value(2.5), "Can't convert 'weight' to format 'long', it 'double' (file 'cases.json', record 'Unit 4 = 25')",
         LogLevel::Error},
    };
    for (const Case& c : cases) {
        ValueDict stored = Row();
        if (c.value.IsNull()) stored.Remove(c.key);
        else stored.Set(c.key, c.value);
        LogCapture log;
        JsonHelper::ReadScope scope("cases.json");
        auto row = MakeReference<CaseItemGenerationSettings>(&stored);
        EXPECT_TRUE(log.Contains(c.line, c.level)) << c.line;
        // The key picks the getter, and 0 is expected in every case: a weight of 2.5 cut down to 2
        // would fail here.
        EXPECT_EQ(std::string(c.key) == "level" ? row->Level() : row->Weight(), 0) << c.line;
        // Only the mistyped value counts as a problem of the scope; the two absent keys are
        // warnings and leave the list empty.
        EXPECT_EQ(scope.Problems().size(), c.level == LogLevel::Error ? 1u : 0u) << c.line;
    }
}
