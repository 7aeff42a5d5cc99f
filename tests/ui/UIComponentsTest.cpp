/*
 * Builds scene objects from JSON templates and checks that the named component types, their fields
 * and their references to other objects arrive as written. Types must be registered and the asset
 * root set before anything is instantiated, which SetUp does for both tests. The second test also
 * runs frames, to show that a tween loaded from a file really moves its object.
 */
#include "tests/ui/UiTestFixture.h"

#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "ui/CanvasScaleHelper.h"
#include "ui/dragdrop/DragAndDropController.h"
#include "ui/Instantiator.h"
#include "ui/dragdrop/PanelDrag.h"
#include "ui/tweens/PopOnShow.h"
#include "ui/tweens/TweenBehaviour.h"
#include "ui/UIComponents.h"

#include <algorithm>
#include <filesystem>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::LogLevel;

class UIComponentsTest : public UiFrameworkTest {
protected:
    // The order matters to the test bodies: the loader finds components by registered name, and
    // paths such as templates/Pulse.json are resolved under the root set here.
    void SetUp() override {
        Tweens();
        RegisterUIComponents();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/ui/assets");
    }
};

TEST_F(UIComponentsTest, TemplatesBuildEveryUIComponentByItsTypeName) {
    // Registering twice is harmless.
    RegisterUIComponents();
    SceneObject* object = Engine::SceneLoader::Instantiate(world, "templates/Components.json");
    ASSERT_NE(object, nullptr);
    // Checked before the fields, so that a load problem shows up as itself and not just as a wrong
    // value further down.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    auto* behaviour = object->GetComponent<TweenBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_FALSE(behaviour->tweenOnStart);
    // A record may be missing altogether: the pointer then stays null, while the position record
    // next to it is created and filled.
    EXPECT_EQ(behaviour->tweenScale, nullptr);
    ASSERT_NE(behaviour->tweenPosition, nullptr);
    // The target is a reference inside the template, resolved to the child of this very instance.
    EXPECT_EQ(behaviour->tweenPosition->Transform(), object->FindChild("Moved"));
    EXPECT_EQ(behaviour->tweenPosition->Cycles(), 3);
    EXPECT_EQ(behaviour->tweenPosition->Mode(), TweenMode::OneWay);
    EXPECT_EQ(behaviour->tweenPosition->targetValue, glm::vec3(4.0f, 5.0f, 6.0f));
    auto* pop = object->GetComponent<PopOnShow>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->cycles, 2);
    EXPECT_EQ(pop->tweenMode, TweenMode::OneWay);
    auto* instantiator = object->GetComponent<Instantiator>();
    ASSERT_NE(instantiator, nullptr);
    EXPECT_EQ(instantiator->path, "UI/Parts/NoTemplates");
    EXPECT_EQ(instantiator->method, Method::Never);
    EXPECT_TRUE(instantiator->check);
    auto* helper = object->GetComponent<CanvasScaleHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_FALSE(helper->portrait);
    EXPECT_EQ(helper->referenceResolution, glm::vec2(1920.0f, 1080.0f));
    EXPECT_NE(object->GetComponent<DragAndDropController>(), nullptr);
    EXPECT_NE(object->GetComponent<TweenAnimation>(), nullptr);
    auto* ghost = object->GetComponent<PanelDrag>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->drag);
    EXPECT_EQ(ghost->dataTutorialId, "tutorials.board");
}

TEST_F(UIComponentsTest, APulseFromATemplateRunsOnItsOwnObject) {
    SceneObject* pulse = Engine::SceneLoader::Instantiate(world, "templates/Pulse.json");
    ASSERT_NE(pulse, nullptr);
    float largest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Step();
        // Sampled after every frame, because the pulse returns and the peak may last a single
        // frame. The exact 1.2 shows that the tween lands on its target value instead of stopping
        // just short of it.
        largest = std::max(largest, pulse->LocalScale().x);
    }
    EXPECT_FLOAT_EQ(largest, 1.2f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace QorvUiTest
