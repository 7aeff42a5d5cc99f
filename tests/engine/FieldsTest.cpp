/*
 * Reads structs from JSON dictionaries and writes them back through one DeclareFields per struct,
 * then checks the members, the number of problems returned and the log lines. ParseDict turns a
 * literal into the dictionary, ReadFields or a FieldVisitor fills the struct, and LogCapture holds
 * what was reported meanwhile, so it has to be alive before the read. Members start from defaults
 * that show whether a field was read, kept or set to zero. The last tests pass a FieldReadMode,
 * whose hooks are told about missing, wrong and found keys in place of the log.
 */
#include "engine/Fields.h"
#include "engine/Json.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::FieldVisitor;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

// The gap matters: 3 fits an int32_t but is not declared, which a wrong-kind case relies on. JSON
// holds the number, not the name.
QORV_ENUM(Speed, int32_t, Slow = 1, Fast = 5)

struct Wheel {
    // Not zero, so that a kept default (12) and a member set to zero (0) can be told apart in the
    // read mode cases.
    int spokes = 12;
    glm::vec2 offset{0.0f};

    // Not const, since a read assigns to the members named here. Writing goes through the same
    // list, so a member left out would be neither read nor written.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, spokes);
        QORV_FIELD(v, offset);
    }
};

// Covers scalars, an enum, vectors, a quaternion, lists, nested structs and free-form values. The
// defaults of count, timer and label differ from zero, because the read mode tests must tell a
// kept member from a cleared one.
struct Sample {
    bool on = false;
    int count = 3;
    int64_t big = 0;
    float timer = 1.5f;
    double ratio = 0.0;
    std::string label = "none";
    Speed speed = Speed::Slow;
    glm::vec3 position{0.0f};
    glm::vec4 colour{1.0f};
    // The constructor takes w first, so this is the identity rotation. JSON lists w last: [0, 1,
    // 0, 0] there is quat(0, 0, 1, 0) here.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<float> steps;
    std::vector<glm::vec3> points;
    // A std::vector<bool> packs its elements and hands out proxies, not bool&, so its elements
    // cannot be filled through a plain reference as those of the other lists can.
    std::vector<bool> flags;
    Wheel front;
    std::vector<Wheel> spares;
    Value extra;
    ValueDict settings;

    // Kept in the order of the keys in FullSample, because the round trip expects the written
    // dictionary to match that text. A field added here needs a key there as well, or the written
    // result has one key more than the input.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, on);
        QORV_FIELD(v, count);
        QORV_FIELD(v, big);
        QORV_FIELD(v, timer);
        QORV_FIELD(v, ratio);
        QORV_FIELD(v, label);
        QORV_FIELD(v, speed);
        QORV_FIELD(v, position);
        QORV_FIELD(v, colour);
        QORV_FIELD(v, rotation);
        QORV_FIELD(v, steps);
        QORV_FIELD(v, points);
        QORV_FIELD(v, flags);
        QORV_FIELD(v, front);
        QORV_FIELD(v, spares);
        QORV_FIELD(v, extra);
        QORV_FIELD(v, settings);
    }
};

// Uses EXPECT because ASSERT works only in functions returning void. After a parse failure the
// caller goes on with an empty dictionary, in a test already marked as failed. A text that holds
// something other than a dictionary gives an empty one too.
ValueDict ParseDict(const std::string& text) {
    std::string error;
    auto parsed = Engine::Json::Parse(text, &error);
    EXPECT_TRUE(parsed.has_value()) << error << "\n" << text;
    if (!parsed || !parsed->AsDict()) return {};
    // Returned by value, so the result does not depend on the local parsed.
    return *parsed->AsDict();
}

// The scalars differ from Sample's defaults, so a field that was skipped would show. 9000000000
// needs more than 32 bits. The fractions (0.125, 0.25, 0.75 and so on) are exact in binary, so
// passing through a float and back to text changes none of them and the round trip can compare for
// equality.
const char* FullSample = R"({
    "on": true, "count": -7, "big": 9000000000, "timer": 2.5, "ratio": 0.125,
    "label": "north", "speed": 5,
    "position": [1.0, 2.0, 3.0], "colour": [0.5, 0.25, 0.0, 1.0], "rotation": [0.0, 1.0, 0.0, 0.0],
    "steps": [0.5, 1.5], "points": [[1.0, 0.0, 0.0], [0.0, 0.0, 2.0]], "flags": [true, false, true],
    "front": {"spokes": 8, "offset": [0.5, -0.5]},
    "spares": [{"spokes": 6, "offset": [0.0, 0.0]}, {"spokes": 12, "offset": [1.0, 1.0]}],
    "extra": [1, "two", null], "settings": {"volume": 0.75}
})";

TEST(Fields, EveryKindReadsAndWritesBackTheSameFile) {
    Engine::LogCapture log;
    const ValueDict input = ParseDict(FullSample);
    Sample s;
    // The braces name the file, the object and the component used in reports; the last two are
    // empty as the data belongs to no object.
    EXPECT_EQ(Engine::ReadFields(s, input, {"data/sample.json", "", ""}), 0u);
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_TRUE(s.on);
    EXPECT_EQ(s.count, -7);
    EXPECT_EQ(s.big, 9000000000LL);
    EXPECT_FLOAT_EQ(s.timer, 2.5f);
    EXPECT_DOUBLE_EQ(s.ratio, 0.125);
    EXPECT_EQ(s.label, "north");
    EXPECT_EQ(s.speed, Speed::Fast);
    EXPECT_EQ(s.position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(s.colour, glm::vec4(0.5f, 0.25f, 0.0f, 1.0f));
    // Listed x, y, z, w: a half turn about y.
    EXPECT_EQ(s.rotation, glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(s.steps, (std::vector<float>{0.5f, 1.5f}));
    // ASSERT, because reading points[1] of a shorter list would be undefined behaviour.
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_EQ(s.points[1], glm::vec3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(s.flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(s.front.spokes, 8);
    EXPECT_EQ(s.front.offset, glm::vec2(0.5f, -0.5f));
    ASSERT_EQ(s.spares.size(), 2u);
    EXPECT_EQ(s.spares[0].spokes, 6);
    EXPECT_EQ(s.spares[1].offset, glm::vec2(1.0f, 1.0f));
    ASSERT_TRUE(s.extra.IsList());
    EXPECT_EQ(s.extra.AsList()->size(), 3u);
    EXPECT_EQ(s.settings.Find("volume")->DoubleOr(0.0), 0.75);

    // The writer, run from the same declaration, gives back the file, key order included (after
    // the JSON text step, which stores in-memory ints and floats as whole numbers and fractions).
    const ValueDict written = Engine::WriteFields(s);
    auto text = Engine::Json::Write(Value(written));
    ASSERT_TRUE(text.has_value());
    // Compared after a second parse and not directly, so that both sides have been through the
    // same text form.
    const ValueDict reread = ParseDict(*text);
    EXPECT_EQ(reread, input) << *text;
}

TEST(Fields, MissingFieldsKeepTheirDefaultsSilently) {
    Engine::LogCapture log;
    Sample s;
    EXPECT_EQ(Engine::ReadFields(s, ParseDict(R"({"count": 4, "spares": [{"offset": [1.0, 1.0]}]})")), 0u);
    EXPECT_EQ(s.count, 4);
    ASSERT_EQ(s.spares.size(), 1u);
    // The element's dictionary gives only an offset, so spokes keeps the 12 a new Wheel starts
    // with: defaults hold inside list elements as well.
    EXPECT_EQ(s.spares[0].spokes, 12);
    EXPECT_FLOAT_EQ(s.timer, 1.5f);
    EXPECT_EQ(s.label, "none");
    EXPECT_EQ(s.speed, Speed::Slow);
    EXPECT_TRUE(log.Entries().empty());
}

// JSON has one kind of number: a designer who writes 2 for a number with a fraction means 2.0.
TEST(Fields, WholeNumbersFillFractionFields) {
    Engine::LogCapture log;
    Sample s;
    // Whole numbers stand alone, negative, and inside a vector, a rotation and a list, so the
    // conversion has to work for elements too. [1, 2.5, 3] mixes both forms in one vector.
    EXPECT_EQ(Engine::ReadFields(s, ParseDict(R"({"timer": 2, "ratio": -3, "position": [1, 2.5, 3],
                                                   "rotation": [0, 1, 0, 0], "steps": [4, 0.5]})")),
              0u);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(s.timer, 2.0f);
    EXPECT_EQ(s.ratio, -3.0);
    EXPECT_EQ(s.position, glm::vec3(1.0f, 2.5f, 3.0f));
    EXPECT_EQ(s.rotation, glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(s.steps, (std::vector<float>{4.0f, 0.5f}));
    // Read back as the kind the field holds: a fraction.
    EXPECT_TRUE(Engine::WriteFields(s).Find("ratio")->IsDouble());
}

// A field of the wrong kind: reported with the file, object, component and field, and the member
// keeps its default.
TEST(Fields, WrongKindsAreReportedAndKeepTheDefault) {
    struct Case {
        const char* json;
        // Searched for with its quotes, so that 'front' is not found in a line about
        // 'front.spokes'.
        const char* field;
        const char* problem;
    };
    // Each case holds one mistake, since the loop demands exactly one error. The rule is
    // one-sided: 2 fills a float, but 2.0 does not fill count. 3000000000 is whole yet above the
    // largest 32-bit int, 2147483647, and 1.0e300 fits a double but not a float, which ends near
    // 3.4e38. Elements are counted from 0, so the "z" in third place is element 2.
    const Case cases[] = {
        {R"({"timer": "2"})", "'timer'", "expected a number with a fraction, found text"},
        {R"({"count": 2.0})", "'count'", "expected a whole number, found double"},
        {R"({"count": 3000000000})", "'count'", "3000000000 is out of range"},
        {R"({"on": "yes"})", "'on'", "expected a bool, found text"},
        {R"({"label": 5})", "'label'", "expected a text, found long"},
        {R"({"speed": 3})", "'speed'", "3 is not a declared value"},
        {R"({"speed": "Fast"})", "'speed'", "expected a whole number (enum value), found text"},
        {R"({"timer": 1.0e300})", "'timer'", "out of range of a float"},
        {R"({"position": [1.0, 2.0]})", "'position'", "expected a list of 3 numbers"},
        {R"({"rotation": [0.0, 0.0, "z", 1.0]})", "'rotation'", "element 2 is text"},
        {R"({"front": [8]})", "'front'", "expected a dict, found list"},
        {R"({"front": {"spokes": true}})", "'front.spokes'", "expected a whole number, found bool"},
        {R"({"spares": [{"offset": 1.0}]})", "'spares[0].offset'", "expected a list of 2 numbers"},
        {R"({"steps": 1.0})", "'steps'", "expected a list, found double"},
        {R"({"settings": []})", "'settings'", "expected a dict, found list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The capture and the sample are new for each case, so neither a line nor a value can
        // carry over from the one before.
        Engine::LogCapture log;
        Sample s;
        EXPECT_EQ(Engine::ReadFields(s, ParseDict(c.json), {"scenes/a.json", "Root/Car", "Car"}), 1u);
        // Has to stop here on a mismatch, because Entries()[0] is read next.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        const std::string& line = log.Entries()[0].text;
        EXPECT_NE(line.find("scenes/a.json: object 'Root/Car', component 'Car', field "), std::string::npos) << line;
        EXPECT_NE(line.find(c.field), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;

        // A default-built Sample supplies the expected values, so changing a default needs no
        // change here. The comparison also catches a half-done read: [1.0, 2.0] must not leave its
        // two numbers in position.
        const Sample fresh;
        EXPECT_FLOAT_EQ(s.timer, fresh.timer);
        EXPECT_EQ(s.count, fresh.count);
        EXPECT_EQ(s.on, fresh.on);
        EXPECT_EQ(s.label, fresh.label);
        EXPECT_EQ(s.speed, fresh.speed);
        EXPECT_EQ(s.position, fresh.position);
        EXPECT_EQ(s.rotation, fresh.rotation);
        EXPECT_EQ(s.front.spokes, fresh.front.spokes);
        EXPECT_TRUE(s.steps.empty());
        EXPECT_TRUE(s.settings.Empty());
    }
}

TEST(Fields, ABadListElementKeepsTheOthersInPlace) {
    Engine::LogCapture log;
    Sample s;
    EXPECT_EQ(Engine::ReadFields(s, ParseDict(R"({"steps": [1.0, "x", 3.0]})")), 1u);
    // The bad element becomes 0.0f and is not dropped, so 3.0 stays at index 2 and the list keeps
    // its length.
    EXPECT_EQ(s.steps, (std::vector<float>{1.0f, 0.0f, 3.0f}));
    EXPECT_TRUE(log.Contains("field 'steps[1]': expected a number with a fraction, found text", LogLevel::Error));
}

TEST(Fields, UnknownKeysAreReportedAtEveryLevel) {
    Engine::LogCapture log;
    Sample s;
    const auto input = ParseDict(R"({"count": 1, "cuont": 2, "front": {"spokes": 4, "rim": 1}})");
    // The two problems are cuont at the top and rim inside front. An unknown key is counted but
    // does not end the read.
    EXPECT_EQ(Engine::ReadFields(s, input, {"templates/car.json", "Car", "Car"}), 2u);
    EXPECT_TRUE(log.Contains("templates/car.json: object 'Car', component 'Car': unknown field 'cuont'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("unknown field 'front.rim'", LogLevel::Error));
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.front.spokes, 4) << "known fields beside an unknown one are still read";
}

struct Linked {
    Engine::Ref<Engine::SceneObject> target;
    void DeclareFields(FieldVisitor& v) { QORV_FIELD(v, target); }
};

TEST(Fields, ReferencesNeedAFileToResolveIn) {
    Engine::LogCapture log;
    Linked l;
    // The form is right, but no list of pending references is passed, so there is nowhere to note
    // the reference for later and it counts as a problem.
    EXPECT_EQ(Engine::ReadFields(l, ParseDict(R"({"target": {"ref": 1}})")), 1u);
    EXPECT_TRUE(log.Contains("field 'target': references to objects are only read from a file", LogLevel::Error));

    // Malformed reference forms are reported whether or not a file is being read.
    std::vector<Engine::PendingReference> pending;
    for (const char* bad : {R"({"target": 1})", R"({"target": {"ref": "a"}})", R"({"target": {"ref": 1, "x": 2}})"}) {
        SCOPED_TRACE(bad);
        // The capture is shared by the loop, and a line left from the previous form would satisfy
        // the check below.
        log.Clear();
        EXPECT_EQ(Engine::ReadFields(l, ParseDict(bad), {"f.json", "A", "Linked"}, &pending), 1u);
        EXPECT_TRUE(log.Contains("expected {\"ref\": <id>} or null"));
    }
    // A refused reference must leave no entry behind. Null is a valid value meaning no target, so
    // the read after this reports nothing and leaves target empty.
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(Engine::ReadFields(l, ParseDict(R"({"target": null})"), {}, &pending), 0u);
    EXPECT_FALSE(l.target);
}

} // namespace

namespace {

// What a read mode's hooks were told, one line each: "missing count", "kind timer long text",
// "found on" (a key found is told as it stands in its own dictionary).
struct ModeTrace {
    // Kept in the order of the calls, which the tests compare as well.
    std::vector<std::string> lines;

    // The one flag sets all three rules: with true a missing or wrong field becomes zero and a
    // null text becomes empty, with false the member keeps its value. The hooks capture this, so
    // the trace has to outlive the mode and stay where it is.
    Engine::FieldReadMode Mode(bool zero) {
        Engine::FieldReadMode mode;
        mode.missingGivesZero = zero;
        mode.problemGivesZero = zero;
        mode.nullTextIsEmpty = zero;
        // The key is copied into the line, because a string_view may not be valid after the call.
        mode.onMissing = [this](std::string_view key) { lines.push_back("missing " + std::string(key)); };
        mode.onWrongKind = [this](std::string_view key, Engine::ValueKind stored, Engine::ValueKind found) {
            lines.push_back("kind " + std::string(key) + " " + ToString(stored) + " " + ToString(found));
        };
        mode.onFound = [this](const ValueDict&, std::string_view key) { lines.push_back("found " + std::string(key)); };
        return mode;
    }
};

// Reads the few scalar fields of a sample under the mode; gives the problems counted.
size_t ReadWithMode(Sample& s, const ValueDict& input, const Engine::FieldReadMode& mode) {
    // The state is given the address of the mode, so the mode must outlive it. The fields are
    // named by hand to keep the expected traces short; only front goes on to its own
    // DeclareFields.
    FieldVisitor::ReadState state({}, nullptr, 0, &mode);
    FieldVisitor v(input, state);
    v.Field("on", s.on);
    v.Field("count", s.count);
    v.Field("timer", s.timer);
    v.Field("label", s.label);
    v.Field("front", s.front);
    // Wrong kinds are counted here; missing keys are told to the hook without being counted.
    return state.errors;
}

} // namespace

TEST(Fields, AReadModeTellsItsHooksInsteadOfLogging) {
    struct Case {
        const char* json;
        bool zero;
        // A key that is present is told as found before its kind is judged: "count": "x" gives
        // "found count", then "kind count long text". When front itself is a list, nothing is told
        // about the fields inside it.
        std::vector<std::string> told;
        // The sample's on, count, timer and label after the read (front.spokes alongside).
        bool on;
        int count;
        float timer;
        const char* label;
        int spokes;
    };
    const Case cases[] = {
        // A missing key: zero, or the initial value, and told either way; a nested dictionary's
        // keys are told with their path.
        {R"({"on": true, "front": {}})", true,
         {"found on", "missing count", "missing timer", "missing label", "found front", "missing front.spokes",
          "missing front.offset"},
         true, 0, 0.0f, "", 0},
        {R"({"on": true, "front": {}})", false,
         {"found on", "missing count", "missing timer", "missing label", "found front", "missing front.spokes",
          "missing front.offset"},
         true, 3, 1.5f, "none", 12},
        // A value of another kind: told with the kind the field is stored as, then zero or kept;
        // an int field is stored as a whole number, as 64-bit ones are.
        {R"({"on": 1, "count": "x", "timer": true, "label": 5, "front": {"spokes": 2.5}})", true,
         {"found on", "kind on bool long", "found count", "kind count long text", "found timer",
          "kind timer double bool", "found label", "kind label text long", "found front", "found spokes",
          "kind front.spokes long double", "missing front.offset"},
         false, 0, 0.0f, "", 0},
        {R"({"count": "x", "front": []})", false,
         {"missing on", "found count", "kind count long text", "missing timer", "missing label", "found front",
          "kind front dict list"},
         false, 3, 1.5f, "none", 12},
        // A null text is the empty text where the mode says so, a wrong kind where not.
        {R"({"on": false, "count": 1, "timer": 2.0, "label": null, "front": {"spokes": 4, "offset": [0.0, 0.0]}})",
         true, {"found on", "found count", "found timer", "found label", "found front", "found spokes",
                "found offset"},
         false, 1, 2.0f, "", 4},
        {R"({"on": false, "count": 1, "timer": 2.0, "label": null, "front": {"spokes": 4, "offset": [0.0, 0.0]}})",
         false, {"found on", "found count", "found timer", "found label", "kind label text null", "found front",
                 "found spokes", "found offset"},
         false, 1, 2.0f, "none", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.json) + (c.zero ? " (zero)" : " (keep)"));
        Engine::LogCapture log;
        ModeTrace trace;
        const Engine::FieldReadMode mode = trace.Mode(c.zero);
        Sample s;
        // Worked out from the expected lines, so a case cannot contradict itself. rfind with
        // position 0 can match only at the start, which makes it a prefix test.
        const size_t kinds = static_cast<size_t>(
            std::count_if(c.told.begin(), c.told.end(), [](const std::string& l) { return l.rfind("kind ", 0) == 0; }));
        EXPECT_EQ(ReadWithMode(s, ParseDict(c.json), mode), kinds);
        EXPECT_EQ(trace.lines, c.told);
        // The hooks replace the log entirely: even a wrong kind writes no line.
        EXPECT_TRUE(log.Entries().empty());
        EXPECT_EQ(s.on, c.on);
        EXPECT_EQ(s.count, c.count);
        EXPECT_FLOAT_EQ(s.timer, c.timer);
        EXPECT_EQ(s.label, c.label);
        EXPECT_EQ(s.front.spokes, c.spokes);
    }
}

TEST(Fields, AReadModePassesOverTheFieldsItSkips) {
    ModeTrace trace;
    Engine::FieldReadMode mode = trace.Mode(true);
    // The mode would otherwise set both to zero, count for its wrong kind and label for being
    // missing. Skipping comes first, so neither is changed, told or counted.
    mode.skip = {"count", "label"};
    Sample s;
    // Neither the default "none" nor the empty text, so that a write of either would show.
    s.label = "kept";
    EXPECT_EQ(ReadWithMode(s, ParseDict(R"({"on": true, "count": "x", "timer": 4.0})"), mode), 0u);
    // A missing front is told once, with no lines for its spokes and offset.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"found on", "found timer", "missing front"}));
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.label, "kept");
    EXPECT_FLOAT_EQ(s.timer, 4.0f);
}
