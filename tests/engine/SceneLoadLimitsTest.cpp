// Loads that would expand without end: templates nested or multiplied past the loader's limits,
// and the per-load cache of template files.

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Engine::SceneLoader;
using Engine::SceneObject;

// Records that a creation or destruction hook ran: a refused load must run none.
class LimitProbe : public Engine::Behaviour {
public:
    // Shared by all instances, so one number covers every object of a load; it has to be set back
    // to 0 before each measurement.
    static inline int hooks = 0;
    void OnCreated() override { ++hooks; }
    void OnDestroyed() override { ++hooks; }
};

// A fresh asset root in a temporary folder, filled by the test.
class SceneLoadLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Root and limits are global to the process. Both are saved here and put back in TearDown,
        // so that a test's small limits do not reach other tests.
        previousRoot = Engine::Assets::Root();
        previousLimits = SceneLoader::Limits();
        Engine::Assets::SetRoot(folder.Path());
        Engine::ComponentRegistry::Register<LimitProbe>("LimitProbe");
        LimitProbe::hooks = 0;
    }
    void TearDown() override {
        Engine::Assets::SetRoot(previousRoot);
        SceneLoader::SetLimits(previousLimits);
    }

    void Write(const std::string& path, const std::string& text) {
        const auto full = folder.Path() / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }

    // These helpers paste names and paths into the JSON without escaping them, so the arguments
    // must not contain quotes or backslashes.
    static std::string Template(const std::string& object) { return "{\"object\": " + object + "}"; }
    static std::string Use(const std::string& path) { return "{\"template\": \"" + path + "\"}"; }
    // Puts a LimitProbe on each object, so that even one object made and destroyed by a refused
    // load would show in the hook count.
    static std::string Node(const std::string& name, const std::string& children) {
        return "{\"name\": \"" + name + "\", \"components\": [{\"type\": \"LimitProbe\"}], \"children\": [" +
               children + "]}";
    }
    // One object a level, nested `levels` deep in one entry.
    static std::string Tree(int levels) {
        // Built from the inside out: Tree(3) begins with L3, wraps it in L2 and then in L1.
        std::string entry = Node("L" + std::to_string(levels), "");
        for (int i = levels - 1; i >= 1; --i) entry = Node("L" + std::to_string(i), entry);
        return entry;
    }
    // <folder>/T0.json .. <folder>/T<last>.json: each template's object has the previous template as
    // its child, or (inline) is the previous template itself.
    void WriteChain(const std::string& folder, int last, bool inlineUse) {
        Write(folder + "/T0.json", Template(Node("T0", "")));
        for (int i = 1; i <= last; ++i) {
            // For i = 2 in folder chain, T2.json holds an object T2 whose child uses
            // chain/T1.json; with inlineUse its object is nothing but that use.
            const std::string previous = Use(folder + "/T" + std::to_string(i - 1) + ".json");
            Write(folder + "/T" + std::to_string(i) + ".json",
                  Template(inlineUse ? previous : Node("T" + std::to_string(i), previous)));
        }
    }
    // grow/G0.json .. grow/G<last>.json: each uses the previous one twice, so G<n> builds 2^(n+1) - 1 objects.
    void WriteDoubling(int last) {
        // G0 builds 1 object, G1 builds 1 + 2 * 1 = 3 and G2 builds 1 + 2 * 3 = 7, the number the
        // object limit cases rely on. The files stay small while the count doubles: G22 stands for
        // 8388607 objects.
        Write("grow/G0.json", Template(Node("G", "")));
        for (int i = 1; i <= last; ++i) {
            const std::string previous = Use("grow/G" + std::to_string(i - 1) + ".json");
            Write("grow/G" + std::to_string(i) + ".json", Template(Node("G", previous + ", " + previous)));
        }
    }

    // The one refusal line of a load, or empty.
    std::string Refusal() const {
        for (const auto& entry : log.Entries())
            if (entry.text.find("is refused and nothing of it is kept") != std::string::npos) return entry.text;
        return {};
    }

    Engine::TempDataFolder folder;
    std::filesystem::path previousRoot;
    SceneLoader::LoadLimits previousLimits;
    Engine::LogCapture log;
    Engine::World world;
};

// Each case sets its limits, instantiates one file below a new holder and then expects either a
// build without errors or a full refusal: a null result, one error line, no child under the holder
// and no hook run.
TEST_F(SceneLoadLimitsTest, LoadsPastALimitAreRefusedWithNothingLeft) {
    WriteChain("chain", 10000, false);
    WriteChain("inline", 100, true);
    WriteDoubling(22);
    Write("deep/Tree70.json", Template(Tree(70)));
    Write("deep/Tree4.json", Template(Tree(4)));

    struct Case {
        const char* name;
        std::string path;
        SceneLoader::LoadLimits limits;
        std::string refusal; // empty: the load is built
    };
    const std::string depth64 = "nesting deeper than 64 levels (the loader's depth limit)";
    // A child that uses a template takes one level and the object in that template the next. In
    // the chain T10000 is on level 1, T9999 on level 3 and T(10000 - k) on level 2k + 1. With 64
    // levels k = 32 is the first too deep, at 65, hence T9968; with 256 it is k = 128, hence
    // T9872. Inline files add one level each, so T100 is level 1 and T36 level 65. G22 needs 2 *
    // 22 + 1 = 45 levels, which fits in 64, so the object limit stops it.
    const Case cases[] = {
        {"a chain of 10001 templates", "chain/T10000.json", {},
         "chain/T9968.json: object 'T9968': " + depth64 + "; the load of 'chain/T10000.json' is refused"},
        {"the same chain at the highest depth limit", "chain/T10000.json", {SceneLoader::MaxDepthCeiling, 100000},
         "chain/T9872.json: object 'T9872': nesting deeper than 256 levels"},
        {"templates that are each other's object directly", "inline/T100.json", {},
         "inline/T36.json: object 'Object': " + depth64 + "; the load of 'inline/T100.json' is refused"},
        {"22 doublings (8 million objects)", "grow/G22.json", {64, 5000},
         "more than 5000 objects (the loader's object limit); the load of 'grow/G22.json' is refused"},
        {"one file nested 70 deep", "deep/Tree70.json", {},
         "deep/Tree70.json: object 'L1/L2/L3/L4/L5/L6/L7/L8/L9/L10/L11/L12/L13/L14/L15/L16/L17/L18/L19/L20/L21/L22/"
         "L23/L24/L25/L26/L27/L28/L29/L30/L31/L32/L33/L34/L35/L36/L37/L38/L39/L40/L41/L42/L43/L44/L45/L46/L47/L48/"
         "L49/L50/L51/L52/L53/L54/L55/L56/L57/L58/L59/L60/L61/L62/L63/L64/L65': " + depth64},
        {"four levels at a depth limit of four", "deep/Tree4.json", {4, 100000}, ""},
        {"four levels at a depth limit of three", "deep/Tree4.json", {3, 100000},
         "object 'L1/L2/L3/L4': nesting deeper than 3 levels"},
        {"a template used on the way counts a level", "chain/T1.json", {2, 100000},
         "chain/T0.json: object 'T0': nesting deeper than 2 levels"},
        {"seven objects at an object limit of seven", "grow/G2.json", {64, 7}, ""},
        {"seven objects at an object limit of six", "grow/G2.json", {64, 6},
         "grow/G0.json: object 'G': more than 6 objects (the loader's object limit)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // A case that is built runs hooks while it is made and destroyed, and these must not count
        // against the next one.
        LimitProbe::hooks = 0;
        ASSERT_TRUE(SceneLoader::SetLimits(c.limits));
        SceneObject* holder = world.CreateObject("Holder");
        SceneObject* built = SceneLoader::Instantiate(world, c.path, holder);
        if (c.refusal.empty()) {
            EXPECT_NE(built, nullptr);
            EXPECT_EQ(Refusal(), "");
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        } else {
            EXPECT_EQ(built, nullptr);
            EXPECT_NE(Refusal().find(c.refusal), std::string::npos) << Refusal();
            EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line for the refusal, nothing after it";
            EXPECT_EQ(holder->ChildCount(), 0u);
            // A step lets work put off to the frame run, so a hook that comes late is counted as
            // well.
            world.Step(1.0 / 60.0);
            EXPECT_EQ(LimitProbe::hooks, 0) << "nothing of a refused load ran a hook";
        }
        world.DestroyImmediate(holder);
    }
}

TEST_F(SceneLoadLimitsTest, ARefusedSceneKeepsNoneOfItsRoots) {
    // The first root is fine; the second goes past the limit: the first one goes too.
    Write("scenes/TooDeep.json", "{\"objects\": [" + Tree(2) + ", " + Tree(5) + "]}");
    SceneLoader::SetLimits({4, 100000});
    EXPECT_TRUE(SceneLoader::LoadScene(world, "scenes/TooDeep.json").empty());
    EXPECT_NE(Refusal().find("scenes/TooDeep.json: object 'L1/L2/L3/L4/L5': nesting deeper than 4 levels"),
              std::string::npos);
    EXPECT_TRUE(world.Roots().empty());

    // By name: the operation fails; the scene it replaced was cleared before the build began.
    world.CreateObject("Old");
    // Marked to survive, so it must be the one root left at the end: Old goes with the scene being
    // replaced, and the failed build adds nothing.
    SceneObject* keeper = world.CreateObject("Keeper");
    keeper->SetSurvivesSceneLoad(true);
    auto load = SceneLoader::LoadSceneByName(world, "TooDeep");
    for (int frame = 0; frame < 5 && !load->IsDone(); ++frame) world.Step(1.0 / 60.0);
    ASSERT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_GE(load->ErrorCount(), 1u);
    EXPECT_TRUE(load->Roots().empty());
    world.Step(1.0 / 60.0);
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0], keeper);
    // Neither Old nor Keeper carries a LimitProbe, so a count above 0 could come only from the
    // refused scene.
    EXPECT_EQ(LimitProbe::hooks, 0);
}

TEST_F(SceneLoadLimitsTest, EachTemplateFileIsReadOncePerLoad) {
    // Every use of the same file shares one read: its own problems are reported once, the uses'
    // problems once a use.
    Write("parts/Odd.json", "{\"object\": {\"name\": \"Odd\"}, \"colour\": 1}");
    // Five uses of two files. The spelling parts/./Odd.json must lead to the same file as
    // parts/Odd.json, or its unknown key would be reported twice.
    const std::string uses = Use("parts/Odd.json") + ", " + Use("parts/./Odd.json") + ", " + Use("parts/Odd.json") +
                             ", " + Use("parts/Gone.json") + ", " + Use("parts/Gone.json");
    Write("Holder.json", Template(Node("Holder", uses)));
    SceneObject* built = SceneLoader::Instantiate(world, "Holder.json");
    ASSERT_NE(built, nullptr);
    // The two uses of the absent file still give an object each: 3 + 2 = 5 children.
    EXPECT_EQ(built->ChildCount(), 5u);
    size_t unknownKey = 0, notFound = 0, builtWithout = 0;
    for (const auto& entry : log.Entries()) {
        unknownKey += entry.text.find("parts/Odd.json: unknown key 'colour'") != std::string::npos;
        notFound += entry.text.find("parts/Gone.json: asset not found") != std::string::npos;
        builtWithout += entry.text.find("template 'parts/Gone.json' could not be loaded") != std::string::npos;
    }
    EXPECT_EQ(unknownKey, 1u);
    EXPECT_EQ(notFound, 1u);
    EXPECT_EQ(builtWithout, 2u);

    // The next load reads the file again.
    log.Clear();
    // The log was cleared, so the line checked below can only come from a second read of the file;
    // a cache kept between loads would leave it out.
    ASSERT_NE(SceneLoader::Instantiate(world, "parts/Odd.json"), nullptr);
    EXPECT_TRUE(log.Contains("parts/Odd.json: unknown key 'colour'", LogLevel::Error));
}

TEST_F(SceneLoadLimitsTest, UnusableLimitsAreRefused) {
    const SceneLoader::LoadLimits refused[] = {{0, 10}, {10, 0}, {SceneLoader::MaxDepthCeiling + 1, 10}};
    // A known pair to compare with: each refused pair differs from it in one value, so a call that
    // is refused but still partly applied would show.
    SceneLoader::SetLimits({10, 10});
    for (const auto& limits : refused) {
        SCOPED_TRACE(std::to_string(limits.maxDepth) + " " + std::to_string(limits.maxObjects));
        log.Clear();
        EXPECT_FALSE(SceneLoader::SetLimits(limits));
        EXPECT_TRUE(log.Contains("SceneLoader limits refused", LogLevel::Error));
        EXPECT_EQ(SceneLoader::Limits().maxDepth, 10u);
        EXPECT_EQ(SceneLoader::Limits().maxObjects, 10u);
    }
    // Both bounds are inclusive: the ceiling itself and a limit of one object are accepted.
    EXPECT_TRUE(SceneLoader::SetLimits({SceneLoader::MaxDepthCeiling, 1}));
}

} // namespace
