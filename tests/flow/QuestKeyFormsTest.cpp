/*
 * Checks how the three quest kinds that follow a record through a key of their own read that key
 * and write it back. One table of cases drives the tests: Stored builds the input dictionary, the
 * case's maker turns it into a quest, and Serialize gives the output, compared either as full JSON
 * text or by the one key. A read scope for quests.json is open while the quest is made, so that a
 * conversion problem can be tied to its file and record. A new log capture per case keeps messages
 * of one kind from counting for the next.
 */
#include "core/files/JsonConversion.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Value.h"
#include "flow/ReferenceQuestLong.h"
#include "flow/ReferenceQuestRating.h"
#include "flow/ReferenceQuestUnit.h"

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

// A quest kind that names the record it follows under one key of its own.
struct QuestKeyCase {
    const char* name;
    std::function<std::shared_ptr<IReference>(const ValueDict*)> make;
    const char* key;
    // The quest's kind, as its name and its "questType" are written.
    const char* kind;
    // The member's initial value, which a record without the key keeps.
    const char* initial;
};

// Hides the quest type behind one function signature, so that different kinds fit in the same
// table.
template <class T>
std::function<std::shared_ptr<IReference>(const ValueDict*)> Maker() {
    return [](const ValueDict* dictionary) { return MakeReference<T>(dictionary); };
}

// The rating kind has a non-empty initial value, which lets the tests tell a missing key
// (tops.earnings is kept) from an unreadable one (the text becomes empty).
std::vector<QuestKeyCase> Cases() {
    return {
        {"long", Maker<ReferenceQuestLong>(), "longId", "quest.long", ""},
        {"unit", Maker<ReferenceQuestUnit>(), "unitId", "quest.unit", ""},
        {"rating", Maker<ReferenceQuestRating>(), "topId", "quest.rating", "tops.earnings"},
    };
}

ValueDict Stored(const char* key, Value value) {
    // The id q1 is also the record name expected in the logged error.
    ValueDict stored{{"id", Value("q1")}, {"order", Value(int64_t{2})}, {"type", Value(int64_t{4})}};
    // A null value means the key is left out altogether, not stored as null.
    if (!value.IsNull()) stored.Set(key, std::move(value));
    return stored;
}

// What a quest of the kind writes after reading Stored(key, "counters.a"): the base's keys with
// their defaults, then the followed record.
std::string Written(const QuestKeyCase& c) {
    // The kind appears twice in the text: as questType and as the start of the default name, so
    // quest.long gives quest.long.description.
    const std::string kind = c.kind;
    return "{\n"
           "    \"id\": \"q1\",\n"
           "    \"order\": 2,\n"
           "    \"type\": 4,\n"
           "    \"icon\": \"\",\n"
           "    \"iconComplete\": \"\",\n"
           "    \"name\": \"" + kind + ".description\",\n"
           "    \"template\": \"\",\n"
           "    \"section\": 0,\n"
           "    \"requirement\": {\n"
           "        \"id\": \"\",\n"
           "        \"order\": -1,\n"
           "        \"type\": 6,\n"
           "        \"icon\": \"\",\n"
           "        \"iconComplete\": \"\",\n"
           "        \"requirementType\": \"requirement.timeResource\",\n"
           "        \"seconds\": 15,\n"
           "        \"timeResource\": \"\",\n"
           "        \"label\": \"\"\n"
           "    },\n"
           "    \"grades\": {\n"
           "        \"items\": [],\n"
           "        \"type\": 0\n"
           "    },\n"
           "    \"questType\": \"" + kind + "\",\n"
           "    \"nextGradeOnComplete\": false,\n"
           "    \"" + c.key + "\": \"counters.a\"\n"
           "}";
}

// Comparing the text rather than the dictionary also fixes the order of the keys and the
// indentation.
std::string WrittenText(const QuestKeyCase& c, const ValueDict& stored) {
    JsonHelper::ReadScope scope("quests.json");
    return JsonHelper::ToJSON(c.make(&stored)->Serialize());
}

} // namespace

TEST(QuestKeyForms, TheFollowedRecordIsWrittenBackAsRead) {
    for (const QuestKeyCase& c : Cases()) {
        LogCapture log;
        const std::string text = WrittenText(c, Stored(c.key, Value("counters.a")));
        EXPECT_EQ(text, Written(c)) << c.name;
        EXPECT_FALSE(log.Contains(std::string("'") + c.key + "'")) << c.name;
    }
}

TEST(QuestKeyForms, AMissingKeyKeepsTheDefaultSilently) {
    for (const QuestKeyCase& c : Cases()) {
        LogCapture log;
        const ValueDict stored = Stored(c.key, Value());
        JsonHelper::ReadScope scope("quests.json");
        ValueDict written = c.make(&stored)->Serialize();
        EXPECT_EQ(*written.Find(c.key), Value(c.initial)) << c.name;
        // Other keys, such as icon, are missing from the stored record too, so the check is
        // limited to a message about this key.
        EXPECT_FALSE(log.Contains(std::string("Key was not found '") + c.key + "'")) << c.name;
    }
}

TEST(QuestKeyForms, AValueOfAnotherKindIsNotedAndReadsAsEmpty) {
    for (const QuestKeyCase& c : Cases()) {
        LogCapture log;
        const ValueDict stored = Stored(c.key, Value(int64_t{3}));
        JsonHelper::ReadScope scope("quests.json");
        ValueDict written = c.make(&stored)->Serialize();
        // The stored 3 is a 64-bit integer, which the message calls 'long'.
        const std::string what = std::string("Can't convert '") + c.key + "' to format 'text', it 'long'";
        EXPECT_TRUE(log.Contains(what + " (file 'quests.json', record 'q1')", LogLevel::Error)) << c.name;
        // Exactly one problem is recorded, so the keys that are merely missing do not count as
        // problems.
        ASSERT_EQ(scope.Problems().size(), 1u) << c.name;
        EXPECT_EQ(scope.Problems()[0].key, c.key);
        // The result is empty even for the rating kind: a value of the wrong type does not fall
        // back to tops.earnings.
        EXPECT_EQ(*written.Find(c.key), Value("")) << c.name;
    }
}
