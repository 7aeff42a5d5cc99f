/*
 * Runs reference records through a trip from JSON to object and back, and checks what is logged
 * when a key is missing, of another kind or unknown. Cases() gives the stored text of a record
 * type, a factory for it and the keys to damage. The tests parse that text, alter it where needed
 * and pass it to ReadBack, which builds and serializes the record inside a named read scope. A
 * LogCapture opened just before that call lets them compare exact message counts. One new row in
 * the table puts a record type through all four tests.
 */
#include "core/files/JsonConversion.h"
#include "data/prices/ReferencePriceGeometryProgression.h"
#include "data/reference/Reference.h"
#include "data/reference/ReferenceBool.h"
#include "data/reference/ReferenceIcon.h"
#include "data/reference/ReferenceSelectableObject.h"
#include "data/reference/ReferenceString.h"
#include "data/requirements/RequirementUserLevel.h"
#include "data/rewards/ReferenceRewardEarning.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

// A key a record reads after its base's: the word the conversion line names its kind with, and
// what a file without it (or with a value of another kind) leaves.
struct OwnKey {
    const char* key;
    const char* kind;
    Value zero;
};

// One row of the table: a record type, its stored text and the keys to damage one at a time. The
// rows stay independent of the C++ type because make returns the common IReference.
struct StoredCase {
    const char* name;
    std::function<std::shared_ptr<IReference>(const ValueDict*)> make;
    // Every key the record writes, none at its default, as the record writes it: reading it and
    // writing the record back gives this text again, byte for byte.
    const char* stored;
    // Keys a base type has in its own row are left out here: "reference" lists name and template,
    // while icon and iconComplete are tested by the "icon" row.
    std::vector<OwnKey> own;
};

// Hides the type argument of MakeReference behind one function signature, so that records of
// different types fit into the same vector.
template <class T>
std::function<std::shared_ptr<IReference>(const ValueDict*)> Maker() {
    return [](const ValueDict* dictionary) { return MakeReference<T>(dictionary); };
}

ValueDict Parse(const char* text) {
    // A failed parse is reported with EXPECT, because gtest's ASSERT macros can't be used in a
    // function that returns a value. The empty dictionary lets the caller go on without
    // dereferencing an empty optional.
    auto parsed = JsonHelper::FromJSON(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? *parsed : ValueDict{};
}

// Reads the dictionary as a stored designer file is read (unknown keys checked) and gives what the
// record writes back.
ValueDict ReadBack(const StoredCase& c, const ValueDict& stored, std::vector<JsonHelper::ReadProblem>* problems) {
    // The scope has to be open before make runs, since the file name given here is the one the
    // expected log lines quote.
    JsonHelper::ReadScope scope("stored.json", true);
    ValueDict written = c.make(&stored)->Serialize();
    // Problems are copied out while the scope is alive; it ends with this function. Callers that
    // look only at the log pass null.
    if (problems) *problems = scope.Problems();
    return written;
}

const std::vector<StoredCase>& Cases() {
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    // The raw strings open directly with the brace, because a leading line break would spoil the
    // exact text comparison.
    static const std::vector<StoredCase> cases = {
        {"icon", Maker<ReferenceIcon>(),
         R"({
    "id": "r1",
    "order": 4,
    "type": 2,
    "icon": "icons/a",
    "iconComplete": "icons/b"
})",
         {{"icon", "text", Value("")}, {"iconComplete", "text", Value("")}}},
        {"reference", Maker<Reference>(),
         R"({
    "id": "r1",
    "order": 4,
    "type": 2,
    "icon": "icons/a",
    "iconComplete": "icons/b",
    "name": "n.name",
    "template": "templates/t"
})",
         {{"name", "text", Value("")}, {"template", "text", Value("")}}},
        {"bool", Maker<ReferenceBool>(),
         R"({
    "id": "r1",
    "order": 4,
    "type": 16,
    "defaultValue": true
})",
         {{"defaultValue", "bool", Value(false)}}},
        {"string", Maker<ReferenceString>(),
         R"({
    "id": "r1",
    "order": 4,
    "type": 7,
    "defaultValue": "Ann"
})",
         {{"defaultValue", "text", Value("")}}},
        {"selectable", Maker<ReferenceSelectableObject>(),
         R"({
    "id": "r1",
    "order": 4,
    "type": 2,
    "icon": "icons/a",
    "iconComplete": "icons/b",
    "name": "n.name",
    "template": "templates/t",
    "isDefault": true
})",
         {{"isDefault", "bool", Value(false)}}},
        {"user level", Maker<RequirementUserLevel>(),
         R"({
    "id": "r1",
    "order": 4,
    "type": 6,
    "icon": "icons/a",
    "iconComplete": "icons/b",
    "requirementType": "requirement.userLevel",
    "level": 7
})",
         {{"level", "long", Value(int64_t{0})}}},
        {"earning", Maker<ReferenceRewardEarning>(),
         R"({
    "id": "r1",
    "order": 4,
    "type": 5,
    "icon": "icons/a",
    "iconComplete": "icons/b",
    "resourceType": 1,
    "resourceId": "gold",
    "amount": 12.5,
    "priceType": "reward.resource",
    "category": "c",
    "discountId": "d",
    "seconds": 600
})",
         {{"seconds", "long", Value(int64_t{0})}}},
        {"geometric price", Maker<ReferencePriceGeometryProgression>(),
         R"({
    "id": "r1",
    "order": 4,
    "type": 5,
    "icon": "icons/a",
    "iconComplete": "icons/b",
    "resourceType": 1,
    "resourceId": "gold",
    "amount": 12.5,
    "priceType": "price.resource.geometryProgression",
    "category": "c",
    "discountId": "d",
    "dependenceReferenceType": 3,
    "dependenceReferenceId": "units",
    "q": 1.25
})",
         {{"q", "double", Value(0.0)}}},
    };
    return cases;
}

} // namespace

TEST(StoredRecordForms, ReadingEveryKeyWritesTheSameTextBack) {
    for (const StoredCase& c : Cases()) {
        LogCapture log;
        ValueDict written = ReadBack(c, Parse(c.stored), nullptr);
        // Comparing text instead of dictionaries also pins key order, indentation and number form,
        // such as 12.5 for an amount and 600 without a fraction for seconds.
        EXPECT_EQ(JsonHelper::ToJSON(written), c.stored) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u) << c.name;
    }
}

TEST(StoredRecordForms, AMissingKeyReadsAsZeroWithAWarning) {
    for (const StoredCase& c : Cases()) {
        for (const OwnKey& own : c.own) {
            // Parsed again for each key, so that exactly one key is absent: with "reference", the
            // pass for template has name back in place.
            ValueDict stored = Parse(c.stored);
            stored.Remove(own.key);
            LogCapture log;
            ValueDict written = ReadBack(c, stored, nullptr);
            // The record is named in the line by its id, which is "r1" in all the stored texts.
            const std::string line = std::string("Key was not found '") + own.key + "' (file 'stored.json', record 'r1')";
            EXPECT_TRUE(log.Contains(line, LogLevel::Warning)) << c.name << ": " << own.key;
            // A count of one shows that the loss of this key disturbs the reading of no other.
            EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << c.name << ": " << own.key;
            // The key must be written even though it was not read. The check is an ASSERT because
            // the next line dereferences the result.
            ASSERT_TRUE(written.Find(own.key)) << c.name;
            EXPECT_EQ(*written.Find(own.key), own.zero) << c.name << ": " << own.key;
        }
    }
}

TEST(StoredRecordForms, AValueOfAnotherKindIsNotedAndReadsAsZero) {
    for (const StoredCase& c : Cases()) {
        for (const OwnKey& own : c.own) {
            ValueDict stored = Parse(c.stored);
            // A list serves for all rows, as no own key is of that kind: text, bool, long and
            // double keys all have to refuse it.
            stored.Set(own.key, Value(Engine::ValueList{Value(int64_t{1})}));
            LogCapture log;
            std::vector<JsonHelper::ReadProblem> problems;
            ValueDict written = ReadBack(c, stored, &problems);
            // The bare message is what the problem entry holds; the log line is the same message
            // with file and record appended. Hence it is built once and used for both.
            const std::string what = std::string("Can't convert '") + own.key + "' to format '" + own.kind + "', it 'list'";
            EXPECT_TRUE(log.Contains(what + " (file 'stored.json', record 'r1')", LogLevel::Error)) << c.name << ": " << own.key;
            // Stops the test before problems[0] is touched if nothing was noted.
            ASSERT_EQ(problems.size(), 1u) << c.name << ": " << own.key;
            EXPECT_EQ(problems[0].record, "r1");
            EXPECT_EQ(problems[0].key, own.key);
            EXPECT_EQ(problems[0].what, what);
            EXPECT_EQ(*written.Find(own.key), own.zero) << c.name << ": " << own.key;
        }
    }
}

TEST(StoredRecordForms, AKeyNoRecordWritesIsTold) {
    for (const StoredCase& c : Cases()) {
        ValueDict stored = Parse(c.stored);
        stored.Set("extra", Value(true));
        LogCapture log;
        // The written dictionary is of no interest here. The capture outlives the scope inside
        // ReadBack, so a warning raised as late as the scope's end is still counted.
        ReadBack(c, stored, nullptr);
        EXPECT_TRUE(log.Contains("Unknown key 'extra' (file 'stored.json', record 'r1')", LogLevel::Warning)) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << c.name;
    }
}
