// The interactives' HUD: the use button that follows the highlighted interactive, the dropped
// items' finder, the grenade and turret counters and the countdown over a world object.

#include "action/ActionComponents.h"
#include "action/weapons/interactive/InteractiveBehavior.h"
#include "action/weapons/interactive/InteractiveContainer.h"
#include "action/weapons/interactive/hud/InteractiveButtonContext.h"
#include "action/weapons/interactive/hud/InteractiveItemController.h"
#include "action/weapons/interactive/hud/InteractiveItemDetector.h"
#include "action/weapons/interactive/hud/InteractiveTimer.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Qorv::Message;
using Qorv::MessageParameters;

/// The UI service, as far as it keeps subscribers and records what reaches it.
class UIService : public Qorv::StaticBehaviour {
public:
    // Entry i here and entry i of parameters come from the same message, since Reaction appends to
    // both.
    std::vector<Message> heard;
    std::vector<MessageParameters> parameters;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
    void Reaction(Message message, const MessageParameters& p) override {
        heard.push_back(message);
        parameters.push_back(p);
    }
};

class InteractiveHud : public ::testing::Test {
protected:
    static constexpr double Dt = 1.0 / 60.0;

    // The old root is read in the initializer list, before the body replaces it, so the destructor
    // can put it back.
    InteractiveHud() : previousAssets(Engine::Assets::Root()) {
        Engine::UI::RegisterCanvasComponents();
        Qorv::RegisterActionComponents();
        // A countdown template of the smallest kind: the item and its text.
        Engine::Assets::SetRoot(folder.Path());
        std::filesystem::create_directories(folder.Path() / "UI/Items/ItemType");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a test runs. The ref 2 in timerText points to the child
        // whose id is 2.
        std::ofstream(folder.Path() / "UI/Items/ItemType/InteractiveTimer.json") << R"({"name": "InteractiveTimer",
          "object": {"id": 1, "name": "InteractiveTimer", "components": [{"type": "RectTransform"},
            {"type": "InteractiveTimer", "timerText": {"ref": 2}}],
           "children": [{"id": 2, "name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}})";
        ui = world.CreateObject("UI")->AddComponent<UIService>();
    }
    // The asset root outlives the fixture, so without this later tests would look for assets in
    // this test's temporary folder.
    ~InteractiveHud() override { Engine::Assets::SetRoot(previousAssets); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(Dt);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.5 s gives about 30 frames, and a
    // quotient a hair under 30 is not cut to 29.
    void Seconds(double seconds) { Step(static_cast<int>(seconds / Dt + 0.5)); }
    // The RectTransform goes on before T, so T finds it when it is added. A null parent leaves the
    // object without one.
    template <class T>
    T* UIComponent(const std::string& name, Engine::SceneObject* parent = nullptr) {
        auto* object = world.CreateObject(name, parent);
        object->AddComponent<Engine::UI::RectTransform>();
        return object->AddComponent<T>();
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    std::filesystem::path previousAssets;
    // Declared after the log and the folder, so it is destroyed before them and its objects never
    // outlive either. The ui pointer is only borrowed from this world.
    Engine::World world;
    UIService* ui = nullptr;
};

TEST_F(InteractiveHud, TheUseButtonStartsHiddenAndFollowsTheHighlightedInteractive) {
    auto* container = world.CreateObject("Interactives")->AddComponent<Qorv::INTERACTIVES::InteractiveContainer>();
    auto* button = UIComponent<Qorv::UI::InteractiveButtonContext>("UseButton");
    EXPECT_FALSE(button->Owner()->ActiveSelf());
    auto* door = world.CreateObject("Door")->AddComponent<Qorv::INTERACTIVES::InteractiveBehavior>();
    door->Owner()->SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    auto* unit = world.CreateObject("Unit");
    Step();
    // Choose hands the container the unit whose distance counts. The unit is at the origin, 3
    // units from the door, which is within reach.
    container->Reaction(Message::Choose, {unit});
    Step();
    EXPECT_EQ(button->Target(), door->Owner());
    EXPECT_TRUE(button->Owner()->ActiveSelf());

    // The gap grows from 3 to 5 units, so this step relies on the reach lying between the two.
    unit->SetPosition(glm::vec3(-2.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(button->Target(), nullptr) << "out of reach: the button goes";
    EXPECT_FALSE(button->Owner()->ActiveSelf());

    // The button is destroyed while the container still has no current interactive. Bringing the
    // unit back then changes the selection, which is what would reach a stale subscriber.
    world.Destroy(button->Owner());
    Step();
    unit->SetPosition(glm::vec3(0.0f));
    Step(); // the service's next change finds no destroyed subscriber
    EXPECT_EQ(container->Current(), door);
}

TEST_F(InteractiveHud, ACountdownShowsItsSecondsOneApartAndGoesASecondAfterOne) {
    auto* target = world.CreateObject("Turret");
    auto* timer = UIComponent<Qorv::UI::InteractiveTimer>("Timer");
    timer->timerText = UIComponent<Engine::UI::Text>("Text", timer->Owner());
    // The parameters are the seconds, the object to stand over and an asset path. The fixture
    // wrote nothing under that path, so the countdown has to run without it.
    timer->Initialize({3, target, std::string("UI/none")});
    EXPECT_EQ(timer->Target(), target);
    EXPECT_EQ(timer->localOffset, glm::vec3(0.0f)) << "it stands on the target itself";
    // The countdown destroys its own object, after which the raw timer pointer dangles. The Ref
    // turns empty instead, so it is checked before each use of timer.
    Engine::Ref<Engine::SceneObject> item(timer->Owner());
    std::vector<std::string> shown;
    // Passes start at 0, 1 and 2 seconds and record 3, 2 and 1; at 3 seconds the item is gone and
    // the loop ends. The limit of four stops a countdown that never ends from hanging the test,
    // and its extra entry would fail the comparison below.
    for (int second = 0; second < 4 && item.Get(); ++second) {
        shown.push_back(timer->timerText.Get()->GetText());
        Seconds(0.5);
        ASSERT_TRUE(item.Get());
        EXPECT_EQ(timer->timerText.Get()->GetText(), shown.back()) << "half a second on, still the same";
        Seconds(0.5);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(item.Get());
}

TEST_F(InteractiveHud, ACountdownWhoseObjectWentGoesToo) {
    auto* target = world.CreateObject("Grenade");
    auto* timer = UIComponent<Qorv::UI::InteractiveTimer>("Timer");
    // No timerText is assigned in this test, so the countdown must also work with nothing to write
    // to.
    timer->Initialize({5, target, std::string()});
    Engine::Ref<Engine::SceneObject> item(timer->Owner());
    Step();
    world.Destroy(target);
    // Only four frames pass in all, about 0.07 s of the 5 s, so the item can only have gone
    // because its target did.
    Step(3);
    EXPECT_FALSE(item.Get());
}

TEST_F(InteractiveHud, TheCountersShowWhatIsLeftAndStartACountdownOverTheTarget) {
    auto* counters = UIComponent<Qorv::UI::InteractiveItemController>("Counters");
    counters->turretImage = UIComponent<Engine::UI::Image>("TurretImage", counters->Owner());
    counters->turretCount = UIComponent<Engine::UI::Text>("TurretCount", counters->Owner());
    counters->grenadeImage = UIComponent<Engine::UI::Image>("GrenadeImage", counters->Owner());
    counters->grenadeCount = UIComponent<Engine::UI::Text>("GrenadeCount", counters->Owner());
    // Switched off beforehand so that the last check proves a turret use turns it on.
    counters->turretImage.Get()->Owner()->SetActive(false);
    Step();
    // Subscribing needs the frame stepped above. An exact count also catches a controller that
    // subscribes twice.
    ASSERT_EQ(ui->Subscribers().size(), 1u) << "it listens to the UI service";
    auto* turret = world.CreateObject("Turret");
    const Engine::UI::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const Engine::UI::Color white(1.0f);

    struct Case {
        const char* what;
        Message message;
        MessageParameters parameters;
        Engine::UI::Image* image;
        Engine::UI::Text* count;
        const char* shown;
        Engine::UI::Color colour;
        int countdowns; // made in this case, with 4 seconds each
    };
    // The first parameter is the number before the use, so the text shows one less but not below
    // zero: 1 gives 0, 0 stays 0 and 3 gives 2. Red marks nothing left. A countdown needs both an
    // item to use and a target, which only the first case has.
    for (const Case& c : {Case{"the last turret, placed", Message::TurretUse, {1, 4, std::string("UI/turret"), turret},
                               counters->turretImage.Get(), counters->turretCount.Get(), "0", red, 1},
                          Case{"none left", Message::TurretUse, {0, 4, std::string("UI/turret"), turret},
                               counters->turretImage.Get(), counters->turretCount.Get(), "0", red, 0},
                          Case{"three grenades, one thrown without a target", Message::GrenadesUse, {3, 4},
                               counters->grenadeImage.Get(), counters->grenadeCount.Get(), "2", white, 0}}) {
        SCOPED_TRACE(c.what);
        // No frame is stepped between cases, so the first case's countdown is still there in the
        // later ones. Comparing with the count before gives only what this case made.
        const size_t before = counters->Owner()->GetComponentsInChildren<Qorv::UI::InteractiveTimer>().size();
        counters->Reaction(c.message, c.parameters);
        EXPECT_EQ(c.count->GetText(), c.shown);
        EXPECT_EQ(c.image->GetColor(), c.colour);
        const auto timers = counters->Owner()->GetComponentsInChildren<Qorv::UI::InteractiveTimer>();
        ASSERT_EQ(timers.size(), before + static_cast<size_t>(c.countdowns));
        if (c.countdowns) {
            // The newest countdown is taken to be the last in the list, which holds while new ones
            // are appended as the last child.
            EXPECT_EQ(timers.back()->timer, 4);
            EXPECT_EQ(timers.back()->Target(), turret);
        }
    }
    EXPECT_TRUE(counters->turretImage.Get()->Owner()->ActiveSelf()) << "a use shows its kind's picture";
}

TEST_F(InteractiveHud, TheDroppedItemsFinderStartsHiddenAndIsSwitchedByTheUI) {
    auto* detector = UIComponent<Qorv::INTERACTIVES::InteractiveItemDetector>("Detector");
    Step();
    EXPECT_FALSE(detector->Owner()->ActiveSelf());
    ASSERT_EQ(detector->Subscribers().size(), 1u) << "it tells the UI service";
    // The message is delivered by a direct call, so it reaches the detector although its object is
    // inactive. Otherwise it could not be switched on again.
    detector->Reaction(Message::ViewInteractiveUse, {true});
    EXPECT_TRUE(detector->Owner()->ActiveSelf());
    Step(); // no camera: nothing is cast
    detector->Reaction(Message::ViewInteractiveUse, {false});
    EXPECT_FALSE(detector->Owner()->ActiveSelf());
    // Being switched on and off, and a frame without a camera, must not send the service anything.
    EXPECT_TRUE(ui->heard.empty());
}

} // namespace
