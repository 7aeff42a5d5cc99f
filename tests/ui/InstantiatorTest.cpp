/*
 * Runs the component that copies a folder of templates under its holder, from creation through the
 * first frames to destruction. Loading normally happens on the first step after creation, so
 * fields set between the two still count, and the TranslateAll message follows one step later. The
 * fixture points the asset root at the test templates and supplies a watcher for the messages. The
 * captured log tells apart the ways in which a folder can give no copies.
 */
#include "tests/ui/UiTestFixture.h"

#include "engine/Assets.h"
#include "ui/Instantiator.h"
#include "ui/tweens/PopOnShow.h"
#include "ui/UIComponents.h"

#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::LogLevel;
using QorvTest::BusWatcher;

class InstantiatorTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        Tweens();
        RegisterUIComponents();
        // Paths given to the component are relative to this root: UI/Parts/Three is
        // tests/ui/assets/UI/Parts/Three.
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/ui/assets");
    }

    static std::vector<std::string> ChildNames(const SceneObject* parent) {
        std::vector<std::string> out;
        for (const SceneObject* child : parent->Children()) out.push_back(child->Name());
        return out;
    }

    BusWatcher watcher;
};

TEST_F(InstantiatorTest, AFolderOfThreeTemplatesGivesThreeChildrenThenTranslateAllOneFrameLater) {
    SceneObject* holder = Object("Holder");
    Instantiator* part = Instantiator::Create(holder, "UI/Parts/Three");
    ASSERT_NE(part, nullptr);
    part->AddSubscriber(&watcher);
    // Subscribing the same watcher twice must count once, or the single TranslateAll would arrive
    // as two messages below.
    part->AddSubscriber(&watcher);
    // Creating the component copies nothing yet; the children appear with the first step.
    EXPECT_EQ(holder->ChildCount(), 0u);
    EXPECT_EQ(part->Description(), "[Instantiator] Holder");

    Step();
    // Named exactly like the template files, in their order, each keeping its own local layout.
    EXPECT_EQ(ChildNames(holder), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    ASSERT_EQ(part->instantiated.size(), 3u);
    EXPECT_EQ(part->instantiated[1].Get(), holder->Child(1));
    EXPECT_EQ(holder->Child(1)->LocalPosition(), glm::vec3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(watcher.Count(Qorv::Message::TranslateAll), 0u);
    Step();
    EXPECT_EQ(watcher.Messages(), std::vector<Qorv::Message>{Qorv::Message::TranslateAll});
    EXPECT_TRUE(watcher.received[0].parameters.Empty());
    // Further frames must bring no more messages: the translation request is sent once per load,
    // not once per frame.
    Step(3);
    EXPECT_EQ(watcher.received.size(), 1u);
}

TEST_F(InstantiatorTest, CheckSkipsATemplateWhoseNameAnActiveObjectHasAndDestroyAllLeavesThatObject) {
    SceneObject* existing = Object("Beta");
    SceneObject* hidden = Object("Gamma");
    hidden->SetActive(false);
    SceneObject* holder = Object("Holder");
    Instantiator* part = Instantiator::Create(holder, "UI/Parts/Three");
    // Set after Create but before the first step, which is when the templates are loaded and this
    // flag takes effect.
    part->check = true;
    Step();
    ASSERT_EQ(part->instantiated.size(), 3u);
    // A skipped template keeps its slot as an empty reference, so the indexes still follow the
    // template order: 0 is Alpha, 1 is empty, 2 is Gamma.
    EXPECT_FALSE(part->instantiated[1]);
    // Only an active object counts.
    EXPECT_EQ(ChildNames(holder), (std::vector<std::string>{"Alpha", "Gamma"}));

    // These references turn empty when their object is destroyed, so they can be tested after
    // DestroyAll, where a plain pointer would dangle.
    Engine::Ref<SceneObject> alpha(holder->Child(0));
    Engine::Ref<Instantiator> self(part);
    // Removes the copies and the component itself, but neither the holder nor objects that merely
    // share a template's name. The result is checked after a step.
    part->DestroyAll();
    Step();
    EXPECT_FALSE(alpha);
    EXPECT_FALSE(self);
    EXPECT_EQ(holder->ChildCount(), 0u);
    EXPECT_EQ(world.FindByName("Beta"), existing);
    EXPECT_EQ(world.FindByName("Gamma"), hidden);
}

TEST_F(InstantiatorTest, InstantiateAllGivesEachCopysComponentAndReportsCopiesWithoutOne) {
    SceneObject* holder = Object("Holder");
    Instantiator* part = Instantiator::Create(holder, "UI/Parts/Three");
    // Turns off loading by itself, so the copies made below come from the explicit calls alone.
    part->method = Method::Never;
    part->setParent = false;
    Step();
    EXPECT_TRUE(part->instantiated.empty());

    // The result has one entry per copy, with null where the copy lacks the component, so the
    // second entry stands for Beta and callers must test each pointer.
    const std::vector<PopOnShow*> pops = part->InstantiateAll<PopOnShow>();
    ASSERT_EQ(pops.size(), 3u);
    EXPECT_NE(pops[0], nullptr);
    EXPECT_EQ(pops[1], nullptr);
    ASSERT_NE(pops[2], nullptr);
    EXPECT_EQ(pops[2]->scaleFactor, 0.5f);
    EXPECT_TRUE(log.Contains("Instantiated object 'Beta' has not component 'PopOnShow'", LogLevel::Info));
    // Without setParent the copies are roots of the scene.
    EXPECT_EQ(holder->ChildCount(), 0u);
    EXPECT_EQ(pops[0]->Owner()->Parent(), nullptr);

    // A second load makes a second set and forgets the first.
    Engine::Ref<SceneObject> firstAlpha(part->instantiated[0].Get());
    part->Instantiate();
    EXPECT_NE(part->instantiated[0].Get(), firstAlpha.Get());
    EXPECT_TRUE(firstAlpha);
}

TEST_F(InstantiatorTest, AFolderWithoutTemplatesMakesNothingAndStillTranslates) {
    struct Case {
        const char* path;
        bool warned;
    };
    // Both paths give an empty list and one TranslateAll; they differ only in the warning.
    const Case cases[] = {{"UI/Parts/NoTemplates", false}, {"UI/Parts/Missing", true}};
    for (const Case& c : cases) {
        // Both cases share one log, so it is emptied to make the warning count belong to the
        // current path.
        log.Clear();
        BusWatcher listener;
        Instantiator* part = Instantiator::Create(Object("Holder"), c.path);
        part->AddSubscriber(&listener);
        Step(2);
        EXPECT_TRUE(part->instantiated.empty()) << c.path;
        EXPECT_EQ(listener.Count(Qorv::Message::TranslateAll), 1u) << c.path;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1u : 0u) << c.path;
        // The listener dies at the end of this pass while the component stays in the world, so it
        // has to leave the subscriber list first.
        part->RemoveSubscriber(&listener);
    }
}

TEST_F(InstantiatorTest, MethodSaysWhenTheFolderLoadsByItself) {
    struct Case {
        Method method;
        size_t madeAtCreation;
        size_t madeAtStart;
    };
    // With Created, the count is 3 on activation and still 3 after the step, so the start hook
    // does not load the folder a second time.
    const Case cases[] = {{Method::Never, 0, 0}, {Method::Created, 3, 3}, {Method::Started, 0, 3}};
    for (const Case& c : cases) {
        SceneObject* holder = Object("Holder");
        // Kept inactive until path and method are set, because activation can already load the
        // folder.
        holder->SetActive(false);
        Instantiator* part = holder->AddComponent<Instantiator>();
        part->path = "UI/Parts/Three";
        part->method = c.method;
        holder->SetActive(true);
        EXPECT_EQ(holder->ChildCount(), c.madeAtCreation) << ToString(c.method);
        Step();
        EXPECT_EQ(holder->ChildCount(), c.madeAtStart) << ToString(c.method);
    }
}

TEST_F(InstantiatorTest, APathThatLeavesTheAssetsIsRefused) {
    Instantiator* part = Instantiator::Create(Object("Holder"), "../UI/Parts/Three");
    Step();
    EXPECT_TRUE(part->instantiated.empty());
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    // A null holder gives null instead of a component, so callers have to check the result.
    EXPECT_EQ(Instantiator::Create(nullptr, "UI/Parts/Three"), nullptr);
}

} // namespace QorvUiTest
