#include "tests/ui/UIControlsFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/DataView.h"

#include <algorithm>
#include <memory>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

namespace {

/// A window part that keeps a data view, as a window declares one.
class DataViewHolder : public Engine::Behaviour {
public:
    std::unique_ptr<DataView> view = std::make_unique<DataView>();

    void DeclareFields(Engine::FieldVisitor& v) { v.Field("view", *view); }

protected:
    void OnStarted() override { view->Attach(); }
};

} // namespace

class DataViewTest : public UIControlsTest {
protected:
    void SetUp() override {
        Engine::ComponentRegistry::Register<DataViewHolder>("DataViewHolder");
        Tweens();
        window = Build("templates/DataViewWindow.json");
        ASSERT_NE(window, nullptr);
        holder = window->GetComponent<DataViewHolder>();
        Step(); // the holder starts and attaches its view
    }

    std::string Shown(const std::string& name) { return window->FindChild(name)->GetComponent<Engine::UI::Text>()->GetText(); }
    Engine::UI::Button& Button() { return *window->FindChild("Button")->GetComponent<Engine::UI::Button>(); }

    SceneObject* window = nullptr;
    DataViewHolder* holder = nullptr;
};

TEST_F(DataViewTest, ValuesFillTheLabelsInOrder) {
    ASSERT_EQ(holder->view->dataTexts.size(), 2u);
    holder->view->Set(Engine::ValueDict{{"level", Engine::Value(int64_t{12})}, {"speed", Engine::Value(2.5)}});
    EXPECT_EQ(Shown("First"), "12");
    EXPECT_EQ(Shown("Second"), "2.5");

    // Fewer values than labels: the others keep their text.
    holder->view->Set(Engine::ValueDict{{"name", Engine::Value("Ann")}});
    EXPECT_EQ(Shown("First"), "Ann");
    EXPECT_EQ(Shown("Second"), "2.5");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // More values than labels: the first ones are shown, with one warning.
    holder->view->Set(Engine::ValueDict{{"a", Engine::Value(true)}, {"b", Engine::Value("x")}, {"c", Engine::Value(3.0)}});
    EXPECT_EQ(Shown("First"), "True");
    EXPECT_EQ(Shown("Second"), "x");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("[DataView] 3 values for 2 labels", LogLevel::Warning));
}

TEST_F(DataViewTest, AClickRunsOnClickWhenThePressTweenEnds) {
    int clicks = 0;
    holder->view->SetOnClick([&] { ++clicks; });
    holder->view->Attach(); // a second attach does not double the handler
    Button().Press();
    EXPECT_EQ(clicks, 0);
    float smallest = 1.0f;
    for (int i = 0; i < 30 && clicks == 0; ++i) {
        Step();
        smallest = std::min(smallest, window->FindChild("Button")->LocalScale().x);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(smallest, 0.95f);
    EXPECT_EQ(window->FindChild("Button")->LocalScale(), glm::vec3(1.0f));
    Step(30);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DataViewTest, AViewGoneBeforeItsTweenEndsDoesNothing) {
    int clicks = 0;
    holder->view->SetOnClick([&] { ++clicks; });
    Button().Press();
    holder->view.reset();
    Step(30);
    EXPECT_EQ(clicks, 0);
    // Its handler left the button with it.
    Button().Press();
    Step(30);
    EXPECT_EQ(clicks, 0);
}

} // namespace QorvUiTest
