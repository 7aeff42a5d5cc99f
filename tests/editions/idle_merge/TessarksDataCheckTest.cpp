// The invariants of the designer data: the shipped data holds them all, and each broken fixture
// (a file of tests/editions/idle_merge/assets/broken/ read over the shipped files) is reported by
// its file and record.

#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "core/components/CoreComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/ReferencesContainerTessarks.h"
#include "editions/idle_merge/TessarksComponents.h"
#include "editions/idle_merge/TessarksDataCheck.h"
#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "flow/FlowComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

using namespace Qorv;

namespace {

// Puts each reported line on a row of its own for a failure message; an empty list gives an empty
// string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// The asset root is the repository, so that the shipped files and the fixtures can be read
// side by side.
class DataCheckTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        // Kept before the root changes, so that TearDown() can put it back for the tests that
        // follow.
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()));
        // The component types are registered before any test loads the start scene, which names
        // its components by type.
        RegisterCoreComponents();
        RegisterFlowComponents();
        RegisterActionComponents();
        RegisterTessarksComponents();
    }
    void TearDown() override { Engine::Assets::SetRoot(previousAssets); }

    // The file lists of the shipped start scene's container.
    static std::vector<std::string> ShippedFiles(const char* list) {
        // Reads the scene as plain JSON without building its objects, and keeps the files in the
        // order the scene lists them. A scene that cannot be read gives an empty list, which
        // Container() reports for the designer files.
        std::vector<std::string> files;
        std::optional<Engine::ValueDict> scene = Engine::Assets::LoadJson("assets/scenes/Tessarks.json");
        if (!scene) return files;
        for (const Engine::Value& object : *scene->Find("objects")->AsList())
            for (const Engine::Value& component : *object.AsDict()->Find("components")->AsList()) {
                const Engine::ValueDict& fields = *component.AsDict();
                // The type is checked before the list is looked up, since components of other
                // types need not have such a field.
                if (*fields.Find("type")->AsText() != "ReferencesContainerTessarks") continue;
                for (const Engine::Value& path : *fields.Find(list)->AsList())
                    files.push_back("assets/" + *path.AsText());
            }
        return files;
    }

    // The shipped data with one more file read after the files of its kind.
    ReferencesContainerTessarks& Container(const std::string& fixture, bool json) {
        auto* container = Create<ReferencesContainerTessarks>("Container");
        container->designerFiles = ShippedFiles("designerFiles");
        container->jsonFiles = ShippedFiles("jsonFiles");
        // Without this, a scene that could not be read would leave the check with no shipped
        // designer files and a misleading result.
        EXPECT_FALSE(container->designerFiles.empty());
        // The fixture goes to the end of the list its kind belongs to, so it is read after the
        // shipped files of that list. An empty name adds nothing, and the json flag then has no
        // effect.
        if (!fixture.empty())
            (json ? container->jsonFiles : container->designerFiles)
                .push_back("tests/editions/idle_merge/assets/broken/" + fixture);
        // Called last, once both lists are complete.
        container->LoadFiles();
        return *container;
    }

    std::filesystem::path previousAssets;
};

TEST_F(DataCheckTest, TheShippedDataHoldsEveryInvariant) {
    // As the program has it: the start scene, after its services have started.
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    // The scene path is relative to the assets folder, hence the narrower root above. TearDown()
    // still restores the first root, because previousAssets is not touched here.
    Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
    Step(2);
    // Stops here if the scene brought no container; the check would otherwise report only that.
    ASSERT_TRUE(ExtensionsBase::Exists(StaticType::ReferencesContainer));
    const std::vector<std::string> broken = CheckTessarksData();
    EXPECT_TRUE(broken.empty()) << Lines(broken);
}

TEST_F(DataCheckTest, TheShippedFilesReadAsOneContainerHoldEveryInvariantToo) {
    Container("", false);
    const std::vector<std::string> broken = CheckTessarksData();
    EXPECT_TRUE(broken.empty()) << Lines(broken);
}

TEST_F(DataCheckTest, EachBrokenFixtureIsReportedByItsFileAndRecord) {
    // One expected report: the fixture, whether it belongs to the JSON list or the designer list,
    // and the complete line the check must give.
    struct Case {
        const char* fixture;
        bool json;
        const char* line;
    };
    // The file named in a line is the one holding the faulty record, which need not be the
    // fixture. With levels-up-to-six.json the level tables stop at 6, so ship 7 of the shipped
    // units.json is reported for having no box table. A fixture that breaks two rules has two
    // rows.
    const Case cases[] = {
        {"ships-gold-never-opens.json", true,
         "ships-gold-never-opens.json: unit 'units.ship007': requirementGoldPrice names level 30, which has no ship"},
        {"levels-up-to-six.json", false, "units.json: unit 'units.ship007': no box table for level 7"},
        {"levels-up-to-six.json", false,
         "levels-up-to-six.json: level settings 'levelSettings.006': a casesGold row holds level 9, above the "
         "highest level owned (6)"},
        {"ranks-fall.json", false,
         "ranks-fall.json: rank 'ranks.003': costs 400 experience, no more than the rank below it (500)"},
        {"achievement-moves-on.json", false,
         "achievement-moves-on.json: quest 'quests.merge001': an achievement that moves on to its next grade by "
         "itself is never completed, so its rewards cannot be claimed"},
        {"line-without-grade-zero.json", true,
         "line-without-grade-zero.json: upgrade line 'permanentBonuses.extra': has no grade 0, the grade of a new "
         "player"},
        {"warps-in-unknown-coins.json", false,
         "warps-in-unknown-coins.json: time warp 'timeWarps.crystal': the price names the resource "
         "'resources.crystals', which does not exist"},
        {"warps-in-unknown-coins.json", false,
         "warps-in-unknown-coins.json: time warp 'timeWarps.token': the price is paid in 'resources.tokens', which "
         "the player never starts with and nothing pays out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Clears the container of the previous case, so that each case is checked against the
        // shipped data and its own fixture alone.
        world.ClearScene();
        Container(c.fixture, c.json);
        const std::vector<std::string> broken = CheckTessarksData();
        // Looks for the exact line anywhere in the report, since one fixture can cause several. A
        // miss does not end the loop, so the remaining cases still run.
        EXPECT_NE(std::find(broken.begin(), broken.end(), c.line), broken.end()) << c.line << "\nnot in:\n"
                                                                                  << Lines(broken);
    }
}

TEST_F(DataCheckTest, WithoutAContainerTheCheckSaysSo) {
    // No container is created in this test, so the check has no data to go through and must answer
    // with a single line.
    const std::vector<std::string> broken = CheckTessarksData();
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_NE(broken[0].find("no designer container"), std::string::npos);
}

} // namespace
