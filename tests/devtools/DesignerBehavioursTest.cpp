// The designer's settings asset and the debug behaviours: scenes that name them load, the debug
// behaviours show what they watch, and the settings asset reads and writes its files.

#include "tests/devtools/ConsoleFixture.h"

#include "devtools/designer/DebugTransform.h"
#include "devtools/designer/DebugAlphaHitTestMinimumThreshold.h"
#include "devtools/designer/EditorWindowSettings.h"
#include "devtools/designer/FieldSettings.h"
#include "engine/Files.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

namespace DevtoolsTest {

using DesignerBehaviours = DevtoolsFixture;

// Builds small scenes from JSON or by hand, runs them for a few frames and reads back what the
// components show, then does the same with a settings object and files in a temporary folder. The
// first two tests share the fixture's world, log and platform. A frame has to run between a change
// and the check on it, since components work while the world is stepped. The settings test needs
// no frames, but it needs the file root set before it touches a file and set back at the end.
TEST_F(DesignerBehaviours, ScenesNamingThemLoadWithoutAnError) {
    Engine::SceneObject* root = Build(R"({"name": "Kept", "components": [
        {"type": "WindowLocation"}, {"type": "WorkSpaceView"}, {"type": "FPBodyAnimator"},
        {"type": "PanelLocations"}, {"type": "PortalsController"}, {"type": "ProfileCards"}, {"type": "Test"},
        {"type": "TestCompression"}, {"type": "WindowChooseMiniGame"}, {"type": "WindowLoadingScreen"},
        {"type": "WindowVictory"}]})");
    ASSERT_NE(root, nullptr);
    Engine::SceneObject* watcher = Build(R"({"name": "Watcher", "components": [{"type": "DebugAlphaHitTestMinimumThreshold"}]})");
    ASSERT_NE(watcher, nullptr);
    Step();
    // Checked after the frame, so errors logged while loading and errors from the components'
    // first update both count.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    auto* threshold = watcher->GetComponent<Qorv::DebugAlphaHitTestMinimumThreshold>();
    ASSERT_NE(threshold, nullptr);
    // The value expected is minus infinity. std::isinf accepts either sign, so the sign is tested
    // separately.
    EXPECT_TRUE(std::isinf(threshold->value) && threshold->value < 0.0f);
}

TEST_F(DesignerBehaviours, DebugBehavioursShowWhatTheyWatch) {
    Engine::SceneObject* parent = world.CreateObject("Parent");
    parent->SetLocalScale(glm::vec3(2.0f));
    parent->SetLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    Engine::SceneObject* child = world.CreateObject("Child");
    child->SetParent(parent);
    child->SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    auto* watched = child->AddComponent<Qorv::DebugTransform>();
    Step();
    EXPECT_EQ(watched->localPosition, glm::vec3(1.0f, 2.0f, 3.0f));
    // The parent's scale applies before its offset: 2 * (1, 2, 3) + (10, 0, 0) = (12, 4, 6). The
    // local position above stays as it was set.
    EXPECT_EQ(watched->globalPosition, glm::vec3(12.0f, 4.0f, 6.0f));
    EXPECT_EQ(watched->globalScale, glm::vec3(2.0f));

    Engine::SceneObject* phone = Build(R"({"name": "Phone", "components": [{"type": "DebugIPhoneScreen"}],
        "children": [{"name": "Screen"}]})");
    ASSERT_NE(phone, nullptr);
    Engine::SceneObject* screen = phone->Child(0);
    // Key runs one frame with the key down and one with it up, so a press switches the child once
    // and the second press switches it back.
    Key(Engine::Platform::KeyCode::Space);
    EXPECT_FALSE(screen->ActiveSelf());
    Key(Engine::Platform::KeyCode::Space);
    EXPECT_TRUE(screen->ActiveSelf());
}

TEST_F(DesignerBehaviours, TheSettingsAssetReadsItsFilesOnceAndWritesThemBack) {
    Engine::TempDataFolder temporary;
    Engine::Files::SetRoot(temporary.Path());
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("units.json", R"({"items": [1, 2]})"));
    Qorv::EDITOR::EditorWindowSettings settings;
    // The field "id" comes twice and "none.json" is never written, so this one asset covers both a
    // repeated name and a file that fails to read.
    Engine::Value asset = *Engine::Json::Parse(R"({"files": [{"path": "units.json", "type": 1}, {"path": "none.json", "type": 2}],
        "settings": [{"field": "id", "size": 40}, {"field": "name", "size": 100}, {"field": "id", "size": 60}]})");
    EXPECT_EQ(Engine::ReadFields(settings, *asset.AsDict()), 0u);
    // The later entry wins: 40 is read first and 60 replaces it.
    EXPECT_EQ(settings.Sizes().at("id"), 60);
    EXPECT_EQ(settings.FieldSettingsByName().at("name").Size(), 100);
    EXPECT_EQ(settings.Title(), "Units");
    EXPECT_EQ(settings.Keys(), std::vector<std::string>{"items"});
    const auto& files = settings.Dictionaries();
    // Two files are named but one is kept: the unreadable one is logged as an error and left out,
    // while ReadFields above still reports no failed field.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(log.Contains("'none.json' cannot be read", Engine::LogLevel::Error));

    ASSERT_TRUE(Engine::Files::WriteTextAtomic("units.json", R"({"items": []})"));
    // Read once: the change is seen only after a refresh.
    EXPECT_EQ(&settings.Dictionaries(), &files);
    // Save writes what was read earlier, not what is on disk now, so the 1 is back in a file that
    // had just been emptied.
    EXPECT_TRUE(settings.Save());
    EXPECT_NE(Engine::Files::ReadText("units.json")->find("1"), std::string::npos);
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("units.json", R"({"items": []})"));
    // Refresh makes the next Dictionaries call read the disk again. The items are empty there, so
    // the Save that follows writes no 1.
    settings.Refresh();
    settings.Dictionaries();
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(Engine::Files::ReadText("units.json")->find("1"), std::string::npos);
    // The root is set through a static call and would outlast this test, so it is cleared while
    // the temporary folder still exists.
    Engine::Files::SetRoot({});

    const Qorv::EDITOR::FieldSettings price("price", Qorv::EDITOR::FieldType::Price, 80);
    EXPECT_EQ(price.Hint(), "price");
    EXPECT_TRUE(price.FullInfo());
}

} // namespace DevtoolsTest
