// The shooter's world-anchored labels: damage numbers (text, placement, animation state, end),
// the hit-point bar, the name label on its unit with its bar, the weapon context buttons and their
// switch, the indicators window over the arena's templates, and (under Xvfb) labels over units in
// a real window, read by pixels (the battle's own picture of its labels is taken by the program's
// window test of the Arena's battle).

#include "tests/support/ThreeDView.h"
#include "tests/editions/shooter/ShooterFixture.h"

#include "action/match/shop/ShopEntity.h"
#include "action/units/contracts/ITeamManager.h"
#include "action/weapons/contracts/IDamageHandler.h"
#include "action/weapons/contracts/IHighlightable.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "action/weapons/damage/BulletDamageInfo.h"
#include "action/weapons/contracts/MessageType.h"
#include "core/bus/SubscriberSender.h"
#include "core/contracts/IMainCamera.h"
#include "core/types/Page.h"
#include "content/ResourcesLoader.h"
#include "data/profile/Profile.h"
#include "ui/items/ItemsFactory.h"
#include "data/settings/Clamper.h"
#include "action/weapons/interactive/hud/InteractiveButtonContext.h"
#include "action/weapons/interactive/hud/InteractiveTimer.h"
#include "editions/shooter/battle/labels/ButtonContext.h"
#include "editions/shooter/battle/labels/Damage.h"
#include "editions/shooter/battle/labels/HighlightableUnit.h"
#include "editions/shooter/battle/labels/HitPointsContext.h"
#include "editions/shooter/battle/labels/ItemContextEnabler.h"
#include "editions/shooter/battle/labels/WindowIndicators.h"
#include "editions/shooter/login/LoginContext.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/platform/Platform.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/SceneLoader.h"
#include "engine/Json.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/cameras/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/Settings.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

namespace QorvShooterTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
namespace EM = Qorv::ExtensionMethods;

// Stands in the registry under the MainCamera type, which is how the indicators window finds a
// camera to lend to its damage numbers. Gives null while no camera is set.
class CameraService : public Qorv::StaticBehaviour, public Qorv::IMainCamera {
public:
    Engine::Ref<Engine::Camera> camera;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    Engine::Camera* Camera() const override { return camera.Get(); }
};

/// A unit as the labels see it: highlightable, with hit points that tell their hits.
class Unit : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IHighlightable, public Qorv::IDamageHandler {
public:
    std::string Description() const override { return "[Unit] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    std::string Label() const override { return Owner()->Name(); }
    Engine::Ref<Engine::SceneObject> pivot;
    int team = 0;
    // Falls back to the first child, so a unit without an assigned pivot must have a child by the
    // time a label asks for it.
    Engine::SceneObject* Pivot() const override { return pivot.Get() ? pivot.Get() : Owner()->Child(0); }
    int Team() const override { return team; }
    bool IsOn() const override { return false; }
    void On(Engine::UI::Color) override {}
    void Off() override {}
    // Damage records have no effect on this unit. Tests raise its hits with Event instead, which
    // lets each case choose the exact parameters that the listeners get.
    void Damage(Qorv::IDamageInfo*) override {}
    void Die() override {}
};

/// A unit's hit points that tell their hits as the local ones do: [HitType::None, damage].
class UnitHitPoints : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IHitPointsSystem {
public:
    // Current and maximum value. A bar shows the first divided by the second, so this starts full.
    Qorv::Clamper points{100.0f, 100.0f};
    int team = 1;
    std::string Description() const override { return "[HitPoints]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Message, const MessageParameters&) override {}
    std::string Name() const override { return Owner()->Name(); }
    Qorv::ITeam* TeamController() const override { return nullptr; }
    void Process(int, Engine::Collider*, Qorv::Settings*, glm::vec3, int) override {}
    int Team() const override { return team; }
    void SetTeam(int value) override { team = value; }
    Qorv::Clamper* HitPoints() override { return &points; }
    int ViewID() const override { return 0; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    // The points go down before the event is sent, so a listener that reads HitPoints in its
    // reaction gets the new value. The message itself holds just 0 and the damage, without the hit
    // points, and whoever passes it on to a bar has to add them. Returns true once the points are
    // at or below zero.
    bool Damage(int, int, float damage) override {
        points.current -= damage;
        Event(Message::Hit, {0, damage});
        return points.current <= 0.0f;
    }
};

/// Red for team 1, blue for the others.
class Teams : public Qorv::StaticBehaviour, public Qorv::ITeamManager {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::TeamManager; }
    Engine::UI::Color GetColor(int team) const override {
        return team == 1 ? Engine::UI::Color(1.0f, 0.25f, 0.2f, 1.0f) : Engine::UI::Color(0.3f, 0.6f, 1.0f, 1.0f);
    }
};

/// Always the same number.
class FixedRandom : public Engine::IRandomSource {
public:
    explicit FixedRandom(bool lowest) : lowest(lowest) {}
    // The upper bound of a whole-number range is exclusive, so the highest result is max - 1. A
    // choice among the states 1 to 4 gives 1 with lowest set and 4 without it.
    int Range(int min, int max) override { return lowest ? min : max - 1; }
    // The flag has no influence on fractions: these give the lower bound in both modes.
    float Range(float min, float) override { return min; }
    bool lowest;
};

class WorldLabels : public ShooterFixture {
protected:
    WorldLabels() {
        // The damage numbers' template animates them.
        Engine::RegisterAnimationComponents();
        MakeRouter();
        canvas->AddComponent<Engine::UI::CanvasScaler>();
        auto* eye = world->CreateObject("Camera");
        camera = eye->AddComponent<Engine::Camera>();
        // 1080 x 1920 pixels over 19.2 units: a unit is 100 pixels; the view's centre is (540, 960).
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(9.6f);
        world->CreateObject("CameraService")->AddComponent<CameraService>()->camera.Reset(camera);
    }
    /// A unit at x (units) with its pivot two units up.
    Unit* MakeUnit(const std::string& name, float x) {
        auto* object = world->CreateObject(name);
        // Depth 10 lies in front of the camera. As the view is orthographic, depth does not move a
        // point on the screen: x = 1 is at 540 + 100 = 640 pixels whatever z is.
        object->SetPosition(glm::vec3(x, 0.0f, 10.0f));
        // The pivot is the object's first child, which is where Unit::Pivot looks when no pivot is
        // assigned.
        world->CreateObject("Pivot", object)->SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
        return object->AddComponent<Unit>();
    }
    /// A bar item: an object under the canvas, anchored at its bottom-left corner.
    template <class T>
    T* MakeItem(const std::string& name) {
        T* item = Make<T>(name);
        // With both anchors at the corner, the anchored position can be read as pixels from the
        // bottom left, and the tests compare it directly with screen coordinates.
        item->RectTransform()->SetAnchorMin(glm::vec2(0.0f));
        item->RectTransform()->SetAnchorMax(glm::vec2(0.0f));
        return item;
    }
    static glm::vec2 At(Qorv::UI::ItemContext* item) { return item->RectTransform()->AnchoredPosition(); }

    Engine::Camera* camera = nullptr;
};

TEST_F(WorldLabels, ADamageNumberShowsTheWholeDamageOverTheHitPointAtOnceThenFollowsItsUnit) {
    struct Case {
        float damage;
        const char* shown;
    };
    Unit* unit = MakeUnit("Bot", 1.0f);
    Step();
    // The fraction is cut off and not rounded: 37.8 reads 37, and 0.4 still makes a number, which
    // reads 0.
    for (const Case& c : {Case{37.8f, "37"}, Case{0.4f, "0"}, Case{100.0f, "100"}}) {
        SCOPED_TRACE(c.shown);
        auto* number = MakeItem<Qorv::UI::Damage>("Damage");
        number->label = Make<Engine::UI::Text>("Label", number->Owner());
        // The parameters are the camera, the point that was hit, the damage and the unit's object.
        // The text label is assigned beforehand because Initialize writes the text and places the
        // number at once.
        number->Initialize({static_cast<Engine::Object*>(camera), glm::vec3(-2.0f, 0.0f, 10.0f), c.damage, unit->Owner()});
        EXPECT_EQ(number->label.Get()->GetText(), c.shown);
        // The hit point one unit up: (-2, 1) is pixel (340, 1060), before any frame.
        EXPECT_NEAR(At(number).x, 340.0f, 1e-3f);
        EXPECT_NEAR(At(number).y, 1060.0f, 1e-3f);
        EXPECT_EQ(number->Target(), unit->Owner());
        // Two seconds, enough for the slide to end. The tolerance of about one pixel below allows
        // for a slide that stops just short of its goal.
        Step(120);
        // Then it slides to its unit: (1, 1) is pixel (640, 1060).
        EXPECT_NEAR(At(number).x, 640.0f, 1.01f);
        number->DestroySelf();
    }
}

TEST_F(WorldLabels, ADamageNumberPicksOneOfTheFourAnimationStatesAndGoesOnTheAnimationsCall) {
    // A controller with the State parameter and one idle state is enough, since the test reads the
    // number that was chosen and plays no clip.
    auto parsed = Engine::Json::Parse(R"({"parameters": [{"name": "State", "type": "Int"}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    ASSERT_TRUE(parsed && parsed->AsDict());
    std::shared_ptr<const Engine::AnimatorController> states =
        Engine::AnimatorController::FromDict(*parsed->AsDict(), "DamageStates");
    Unit* unit = MakeUnit("Bot", 0.0f);
    for (bool lowest : {true, false}) {
        SCOPED_TRACE(lowest ? "lowest" : "highest");
        FixedRandom random(lowest);
        // The source is global and points to a local variable. It is put back right after the
        // frame in which the number picks its state, before any check runs, so it can't be left
        // pointing to an object that has gone out of scope.
        Engine::IRandomSource* previous = Engine::Random::SetSource(&random);
        auto* number = MakeItem<Qorv::UI::Damage>("Damage");
        auto* animator = number->Owner()->AddComponent<Engine::Animator>();
        animator->SetController(states);
        number->animator = animator;
        number->Initialize({static_cast<Engine::Object*>(camera), glm::vec3(0.0f), 5.0f, unit->Owner()});
        Step();
        Engine::Random::SetSource(previous);
        EXPECT_EQ(animator->GetInteger("State"), lowest ? 1 : 4);

        // The number answers false to an event that is not its own and true to the one that ends
        // it.
        EXPECT_FALSE(number->OnAnimationEvent(Engine::AnimationEvent{"PlayFootStepAudio", 0.0f, {}, 0.0f, 0}));
        EXPECT_TRUE(number->OnAnimationEvent(Engine::AnimationEvent{"DestroySelf", 0.0f, {}, 0.0f, 0}));
        // The reference is taken while the object still exists, because the removal is completed
        // in the next frame. After that the reference gives null.
        Engine::Ref<Engine::SceneObject> gone(number->Owner());
        Step();
        EXPECT_FALSE(gone.Get());
    }
}

TEST_F(WorldLabels, TheHitPointBarFollowsTheHandlersHitPointsAndRespawns) {
    Unit* unit = MakeUnit("Bot", 0.0f);
    auto* bar = Make<Qorv::UI::HitPointsContext>("Bar");
    bar->hp = Make<Engine::UI::Image>("Fill", bar->Owner());
    bar->Init(nullptr);
    EXPECT_EQ(bar->Owner()->Name(), "Bar") << "without a handler nothing happens";
    // Half full beforehand, so the full bar after Init shows that joining the unit really sets it.
    bar->hp.Get()->SetFillAmount(0.5f);
    bar->Init(unit);
    EXPECT_EQ(bar->Owner()->Name(), "Info_Item([Unit] Bot)");
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);

    struct Case {
        const char* what;
        MessageParameters hit;
        float fill;
    };
    // The cases run in order on one bar. 25 of 100 gives 0.25; the second hit carries a damage but
    // no hit points, and the bar can't work out a level from that and stays at 0.25; 0 of 100
    // empties it.
    for (const Case& c : {Case{"a quarter left", {Qorv::Clamper(25.0f, 100.0f), unit->Owner()}, 0.25f},
                          Case{"a hit without the hit points leaves the bar", {0, 12.0f}, 0.25f},
                          Case{"none left", {Qorv::Clamper(0.0f, 100.0f)}, 0.0f}}) {
        SCOPED_TRACE(c.what);
        // Goes straight to those who subscribed to this unit and not over the bus. Init made the
        // bar one of them.
        unit->Event(Message::Hit, c.hit);
        EXPECT_FLOAT_EQ(bar->Fill(), c.fill);
    }
    // A respawn carries no hit points and is taken as full.
    unit->Event(Message::Respawn, {});
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);

    world->Destroy(bar->Owner());
    // The bar leaves the subscriber list as it is destroyed, which is completed in this frame. A
    // unit that kept it would send its next hit to an object that is gone.
    Step();
    EXPECT_TRUE(unit->Subscribers().empty()) << "a bar that went leaves its unit";
}

TEST_F(WorldLabels, ANameLabelStandsOverItsUnitsPivotWithItsBarAndFlashesOnlyForItsUnit) {
    Unit* rex = MakeUnit("Rex", 1.0f);
    Unit* ann = MakeUnit("Ann", -1.0f);
    auto* label = MakeItem<Qorv::UI::LoginContext>("Label");
    label->label = Make<Engine::UI::Text>("Text", label->Owner());
    // The bar sits on the label's own object, so initializing the label also ties the bar to the
    // unit. That gives the two subscribers expected below.
    auto* bar = label->Owner()->AddComponent<Qorv::UI::HitPointsContext>();
    bar->hp = Make<Engine::UI::Image>("Fill", label->Owner());
    // The unit is passed twice: first as what the label stands over, then as the one whose hits it
    // hears. The flag between them keeps the label visible without a highlight.
    label->Initialize({static_cast<Engine::Object*>(rex), true, static_cast<Engine::Object*>(rex)});
    EXPECT_EQ(label->Anchor(), rex->Pivot());
    EXPECT_EQ(label->label.Get()->GetText(), "Rex");
    ASSERT_EQ(rex->Subscribers().size(), 2u) << "the bar and the label listen to the unit";
    Step(3);
    // The pivot (1, 2) one unit up: pixel (640, 1260).
    EXPECT_NEAR(At(label).x, 640.0f, 1e-3f);
    EXPECT_NEAR(At(label).y, 1260.0f, 1e-3f);

    rex->Event(Message::Hit, {Qorv::Clamper(60.0f, 100.0f)});
    EXPECT_FLOAT_EQ(bar->Fill(), 0.6f);

    // This form of the hit goes over the bus, so the label hears about all units and has to
    // compare the object in the message with its own unit.
    Send(Message::Hit, {20.0f, ann->Owner()->Position(), ann->Owner(), 0});
    EXPECT_FALSE(label->Flashing()) << "another unit's hit";
    Send(Message::Hit, {20.0f, rex->Owner()->Position(), rex->Owner(), 0});
    EXPECT_TRUE(label->Flashing());

    label->SetTarget(static_cast<Qorv::IHighlightable*>(nullptr));
    EXPECT_FALSE(label->Owner()->ActiveSelf()) << "a label without a unit is not shown";

    // A label shown on highlight only stays hidden while its unit is down, highlighted or not.
    auto* shy = MakeItem<Qorv::UI::LoginContext>("Shy");
    shy->label = Make<Engine::UI::Text>("Text", shy->Owner());
    // With the flag false the label appears on a highlight only. The sequence below depends on
    // this.
    shy->Initialize({static_cast<Engine::Object*>(ann), false, static_cast<Engine::Object*>(ann)});
    struct Case {
        const char* what;
        Message message;
        MessageParameters parameters;
        bool shown;
    };
    const MessageParameters highlighted{static_cast<Engine::Object*>(ann)};
    // Each case starts from the state the last one left. A hit down to zero hides the label, a
    // highlight can't bring it back while the unit is down, and a respawn only lifts that ban: the
    // label appears again with the next highlight.
    for (const Case& c : {Case{"highlighted", Message::Highlighted, highlighted, true},
                          Case{"down", Message::Hit, {Qorv::Clamper(0.0f, 100.0f)}, false},
                          Case{"highlighted while down", Message::Highlighted, highlighted, false},
                          Case{"back", Message::Respawn, {}, false},
                          Case{"highlighted again", Message::Highlighted, highlighted, true}}) {
        SCOPED_TRACE(c.what);
        // Highlights arrive over the bus, while hits and respawns come from the unit itself, so
        // the two kinds take different ways to the label.
        if (c.message == Message::Highlighted) Send(c.message, c.parameters);
        else ann->Event(c.message, c.parameters);
        EXPECT_EQ(shy->Owner()->ActiveSelf(), c.shown);
    }
}

TEST_F(WorldLabels, AContextButtonAsksTheShopForItsSlotsWeaponAndTellsItsHover) {
    MakeArmoury();
    AddEntity(-1, Qorv::ItemShopType::ItemEmpty, Qorv::ItemShopState::Available, 0);
    Qorv::ShopEntity& rifle = AddEntity(7, Qorv::ItemShopType::ItemPrimary, Qorv::ItemShopState::Selected);
    // The armoury starts in this frame, with both entities already in its list.
    Step();
    // The slot has to be filled before the button is initialized, because the button takes its
    // weapon id from the profile at that moment.
    profile->SetWeaponToSlot(Qorv::WeaponSlot::Primary, 7);
    Unit* unit = MakeUnit("Crate", 0.0f);
    auto* button = MakeItem<Qorv::UI::ButtonContext>("Button");
    button->image = Make<Engine::UI::Image>("Icon", button->Owner());
    Engine::UI::Sprite icon;
    icon.path = "UI/Arena/Weapons/rifle";
    button->Initialize({unit->Owner(), icon, Qorv::ItemShopType::ItemPrimary, Qorv::WeaponSlot::Primary});
    EXPECT_EQ(button->itemId, 7);
    EXPECT_EQ(button->image.Get()->GetSprite().path, icon.path);
    EXPECT_EQ(button->Target(), unit->Owner());
    EXPECT_EQ(button->ID(), 0);

    watcher.Clear();
    button->Click();
    ASSERT_EQ(watcher.Count(Message::SelectItem), 1u);
    // Parameters are read by type: the index counts among those of the same type, so each value
    // here is the first of its kind. The whole number equals the button's own ID, 0.
    const MessageParameters asked = watcher.All(Message::SelectItem)[0];
    EXPECT_EQ(EM::Get<Qorv::MessageType>(asked, 0), Qorv::MessageType::Request);
    EXPECT_EQ(EM::Get<Qorv::ItemShopType>(asked, 0), Qorv::ItemShopType::ItemPrimary);
    EXPECT_EQ(EM::Get<int>(asked, 0), 0);
    EXPECT_TRUE(EM::Get<bool>(asked, 0)) << "the empty element is allowed";
    Qorv::IShopEntity* entity = EM::Get<Qorv::IShopEntity*>(asked, 0);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->ID(), rifle.ID());

    button->OnHover();
    button->OffHover();
    const auto hovers = watcher.All(Message::HighlightItem);
    ASSERT_EQ(hovers.size(), 2u);
    // The first message comes from OnHover and carries true, the second from OffHover and carries
    // false. Both name the slot, so a listener knows which place to mark.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(EM::Get<Qorv::WeaponSlot>(hovers[i], 0), Qorv::WeaponSlot::Primary);
        EXPECT_EQ(EM::Get<bool>(hovers[i], 0), i == 0);
    }
}

TEST_F(WorldLabels, TheContextButtonsStartHiddenAndTheSwitchFindsThemAllWhenNoneAreListed) {
    auto* first = MakeItem<Qorv::UI::ButtonContext>("First");
    auto* second = MakeItem<Qorv::UI::ButtonContext>("Second");
    // Switched off before its first frame, so this button has not started when the switch is used.
    // A search that skipped inactive objects would not find it.
    second->Owner()->SetActive(false);
    auto* enabler = world->CreateObject("Enabler")->AddComponent<Qorv::UI::ItemContextEnabler>();
    // The first button hides itself when it starts, which happens in this frame.
    Step();
    EXPECT_FALSE(first->Owner()->ActiveSelf());
    // No button was given to the switch, so it looks for them in the scene, and one call changes
    // both.
    enabler->Check(true);
    EXPECT_TRUE(first->Owner()->ActiveSelf());
    EXPECT_TRUE(second->Owner()->ActiveSelf()) << "a hidden button is found too";
    enabler->Check(false);
    EXPECT_FALSE(second->Owner()->ActiveSelf());
}

TEST_F(WorldLabels, TheIndicatorsWindowMakesDamageNumbersAndNameLabelsFromTheArenasTemplates) {
    MakeItemsFactory();
    auto* window = Make<Qorv::UI::WindowIndicators>("WindowIndicators");
    window->pages = {Qorv::Page::Battle};
    auto* numbers = UIObject("Numbers", window->Owner());
    // Damage numbers are made under this object, while name labels are looked for under the window
    // itself.
    window->root = numbers;
    Unit* unit = MakeUnit("Rex", 0.0f);
    Step();
    // The window belongs to the battle page, so that page is set before any hit or label is
    // announced.
    Send(Message::SetPage, {Qorv::Page::Battle});

    // The hit points' line to the UI service: [damage, position, object, hit type].
    Send(Message::Hit, {42.9f, unit->Owner()->Position(), unit->Owner(), 0});
    auto made = numbers->GetComponentsInChildren<Qorv::UI::Damage>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->label.Get()->GetText(), "42");
    EXPECT_EQ(made[0]->Target(), unit->Owner());
    EXPECT_EQ(made[0]->mainCamera.Get(), camera) << "the window lends the main camera";
    ASSERT_NE(made[0]->animator.Get(), nullptr);
    // The number has its animator from the template at once, but its state is read after a frame,
    // and it is one of 1 to 4 since the real random source is in use here.
    Step();
    const int state = made[0]->animator.Get()->GetInteger("State");
    EXPECT_TRUE(state >= 1 && state <= 4) << state;
    Engine::Ref<Engine::SceneObject> number(made[0]->Owner());
    // No one removes the number: the event in its animation does. The wait has to be longer than
    // the longest of the four animations, because any of them may have been picked.
    Seconds(1.5);
    EXPECT_FALSE(number.Get()) << "every animation state ends the number";

    Send(Message::HighlighlerCreated, {static_cast<Engine::Object*>(unit), true, static_cast<Engine::Object*>(unit)});
    auto labels = window->Owner()->GetComponentsInChildren<Qorv::UI::LoginContext>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->label.Get()->GetText(), "Rex");
    EXPECT_TRUE(labels[0]->Owner()->ActiveSelf()) << "always shown";
    auto* bar = labels[0]->Owner()->GetComponent<Qorv::UI::HitPointsContext>();
    ASSERT_NE(bar, nullptr);
    // The label's template brings its own bar, which was tied to the unit with the label. 30 of
    // 100 gives 0.3.
    unit->Event(Message::Hit, {Qorv::Clamper(30.0f, 100.0f)});
    EXPECT_FLOAT_EQ(bar->Fill(), 0.3f);

    // The interactives' templates make their items too: the use button starts hidden, the
    // countdown counts over its object with its icon.
    world->CreateObject("Loader")->AddComponent<Qorv::ResourcesLoader>();
    Qorv::UI::IUIItem* use = Qorv::ExtensionMethods::Create(Qorv::UIItemType::ItemButtonContext, window->Owner(), {});
    auto* useButton = dynamic_cast<Qorv::UI::InteractiveButtonContext*>(use);
    ASSERT_NE(useButton, nullptr);
    EXPECT_FALSE(useButton->Owner()->ActiveSelf());
    // The count, the object it stands over and the picture are given. The picture's path comes
    // without an extension and is expected back with .png once the sprite has been found.
    Qorv::UI::IUIItem* countdown = Qorv::ExtensionMethods::Create(Qorv::UIItemType::InteractiveTimer, window->Owner(),
                                                                  {3, unit->Owner(), std::string("UI/Common/coin")});
    auto* timer = dynamic_cast<Qorv::UI::InteractiveTimer*>(countdown);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerText.Get()->GetText(), "3");
    EXPECT_EQ(timer->captionImage.Get()->GetSprite().path, "UI/Common/coin.png");
    // A template that names something that can't be loaded may still pass the checks above; an
    // error in the log would show it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(WorldLabels, AUnitAsksForItsNameLabelAndItsBarFollowsItsHitPoints) {
    MakeItemsFactory();
    // The label takes its colour from this service when it is made, so the service has to exist
    // before the unit starts.
    world->CreateObject("Teams")->AddComponent<Teams>();
    auto* window = Make<Qorv::UI::WindowIndicators>("WindowIndicators");
    window->pages = {Qorv::Page::Battle};
    Step();
    Send(Message::SetPage, {Qorv::Page::Battle});
    auto* body = world->CreateObject("Bot 3");
    auto* head = world->CreateObject("Head", body);
    // The hit points are added before the highlightable unit on the same object, so the unit finds
    // them when it starts and can take its team and its hits from them.
    auto* points = body->AddComponent<UnitHitPoints>();
    auto* unit = body->AddComponent<Qorv::UI::HighlightableUnit>();
    // Assigned before the frame in which the unit starts, because starting is what makes it ask
    // for a label, and the label takes this object as its anchor.
    unit->pivot = head;
    Step();
    auto labels = window->Owner()->GetComponentsInChildren<Qorv::UI::LoginContext>(true);
    ASSERT_EQ(labels.size(), 1u) << "the unit asked for its label when it started";
    Qorv::UI::LoginContext* label = labels[0];
    EXPECT_EQ(label->label.Get()->GetText(), "Bot 3");
    EXPECT_EQ(label->label.Get()->GetColor(), Engine::UI::Color(1.0f, 0.25f, 0.2f, 1.0f)) << "its hit points' team";
    EXPECT_EQ(label->Anchor(), head);
    auto* bar = label->Owner()->GetComponent<Qorv::UI::HitPointsContext>();

    // 100 - 40 leaves 60. These hit points send no Clamper with the hit, so the bar can fall to
    // 0.6 only if the unit adds them as it passes the message on.
    points->Damage(3, 0, 40.0f);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.6f) << "the hit passed on with the hit points";
    // The record is a local object and is used during the call alone. Its 15 points come off the
    // 60 that were left, which gives 45.
    Qorv::BulletDamageInfo shot(3, 15.0f, Qorv::ColliderType::Body, false);
    unit->Damage(&shot);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.45f) << "a damage record goes to the hit points";
    EXPECT_TRUE(label->Owner()->ActiveSelf());
    // The unit dies with 45 points left, so the empty bar comes from the death and not from the
    // damage.
    unit->Die();
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
    EXPECT_TRUE(label->Down());
    EXPECT_FALSE(label->Owner()->ActiveSelf()) << "no label over a fallen unit";
    // The points are refilled by hand first, as this respawn message has no parameters. It is
    // raised on the hit points, and the unit hands it on to the label and the bar.
    points->points.current = 100.0f;
    points->Event(Message::Respawn, {});
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    EXPECT_FALSE(label->Down());
    EXPECT_TRUE(label->Owner()->ActiveSelf()) << "back with its unit";

    Engine::Ref<Engine::SceneObject> shown(label->Owner());
    world->Destroy(body);
    // Two frames: the body goes first, and the label can notice the loss and remove itself
    // afterwards.
    Step(2);
    EXPECT_FALSE(shown.Get()) << "a label whose unit went goes too";
}

TEST_F(WorldLabels, TheIndicatorsWindowsItemsGoWithTheirUnitShownOrNot) {
    MakeItemsFactory();
    auto* window = Make<Qorv::UI::WindowIndicators>("WindowIndicators");
    window->pages = {Qorv::Page::Battle};
    window->root = UIObject("Numbers", window->Owner());
    Step();
    struct Case {
        const char* what;
        bool shown;
    };
    for (const Case& c : {Case{"over the battle", true}, Case{"behind another page", false}}) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, because the case before ends on the base page and the window
        // makes its items during the battle.
        Send(Message::SetPage, {Qorv::Page::Battle});
        auto* body = world->CreateObject("Bot");
        body->SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
        auto* unit = body->AddComponent<Unit>();
        // The child comes after the unit component, which is early enough: the pivot is first
        // asked for when the label is made below.
        world->CreateObject("Pivot", body);
        Send(Message::HighlighlerCreated, {static_cast<Engine::Object*>(unit), true, static_cast<Engine::Object*>(unit)});
        Send(Message::Hit, {12.0f, body->Position(), body, 0});
        Step();
        auto labels = window->Owner()->GetComponentsInChildren<Qorv::UI::LoginContext>(true);
        auto numbers = window->Owner()->GetComponentsInChildren<Qorv::UI::Damage>(true);
        ASSERT_EQ(labels.size(), 1u);
        ASSERT_EQ(numbers.size(), 1u);
        Engine::Ref<Engine::SceneObject> label(labels[0]->Owner());
        Engine::Ref<Engine::SceneObject> number(numbers[0]->Owner());
        // The page changes before the unit is destroyed, so the items are already hidden when they
        // lose it.
        if (!c.shown) Send(Message::SetPage, {Qorv::Page::Base});
        world->Destroy(body);
        Step(2);
        // A hidden item follows nothing; the next page change clears what lost its unit.
        EXPECT_EQ(!label.Get(), c.shown);
        EXPECT_EQ(!number.Get(), c.shown);
        // In the second case the base page is already set. The message still makes the window
        // clear its items, so the repeated page is no obstacle.
        Send(Message::SetPage, {Qorv::Page::Base});
        Step();
        EXPECT_FALSE(label.Get());
        EXPECT_FALSE(number.Get());
    }
}

// ---- in a real window ----

class WorldLabelsInWindow : public ShooterFixture {
protected:
    // A machine without a display or without what the view needs skips the test and does not fail
    // it. The platform pointer stays null in that case. The component types are registered before
    // any scene or template that names them is loaded.
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        if (const std::string missing = Qorv::Testing::ThreeDViewMissing(); !missing.empty()) GTEST_SKIP() << missing;
        Engine::Desktop::WindowOptions options;
        options.title = "Arena labels";
        options.settings.width = 960;
        options.settings.height = 540;
        std::string why;
        platform = Engine::Desktop::DesktopPlatform::Open(options, why);
        ASSERT_NE(platform, nullptr) << why;
        Engine::Platform::Platform::SetCurrent(platform.get());
        Engine::RegisterAnimationComponents();
        Engine::RegisterRenderComponents();
        Engine::RegisterCameraComponents();
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skipped SetUp as well, when no platform was opened.
        if (!platform) return;
        // The world goes first, while the window and its graphics still exist for the components
        // that are being destroyed. Then the global pointer is cleared, and the platform it
        // pointed to is closed last.
        world.reset();
        Engine::Platform::Platform::SetCurrent(nullptr);
        platform.reset();
    }
    // One round handles the window's events, moves the world on by a fixed 1/60 s and paints the
    // canvases as they are after that step. The world's time does not depend on how long the
    // painting takes.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform->PollEvents();
            world->Step(FrameTime);
            platform->Present(Engine::UI::CanvasSystem::Of(*world).GetDrawList());
        }
    }
    /// The next painted frame as RGBA rows from the top.
    std::vector<glm::u8vec4> Photograph(const std::string& name) {
        const std::filesystem::path file = folder.Path() / (name + ".png");
        bool saved = false;
        // The capture is only requested here and carried out as the next frame is presented. The
        // callback writes to a local variable, so that frame has to run before this method
        // returns.
        EXPECT_TRUE(platform->CaptureScreenshot(file, [&saved](bool ok) { saved = ok; }));
        Frames(1);
        EXPECT_TRUE(saved) << file;
        std::vector<glm::u8vec4> pixels;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        // An unreadable picture gives an empty list and leaves width and height as they were. In
        // the first photograph they are 0, so the caller's size checks stop the test before Count
        // reads a pixel.
        if (!loaded) return pixels;
        // RGBA32 stores the bytes as red, green, blue and alpha in memory on any platform, which
        // matches the layout of u8vec4.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        width = rgba->w;
        height = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            // A row of a surface may be longer in memory than its pixels, so each row starts at y
            // * pitch bytes, and w pixels are copied from there. The result has no padding, which
            // the index in Count relies on.
            const auto* row = static_cast<const glm::u8vec4*>(
                static_cast<const void*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch));
            pixels.insert(pixels.end(), row, row + rgba->w);
        }
        SDL_FreeSurface(rgba);
        return pixels;
    }
    /// Pixels within a box (screen pixels, y up) whose colour passes the test.
    template <class Test>
    int Count(const std::vector<glm::u8vec4>& pixels, glm::vec2 centre, glm::vec2 half, Test test) const {
        int n = 0;
        // Both ends are included: around a whole-number centre, a half size of 60 by 14 covers 121
        // by 29 pixels.
        for (int y = static_cast<int>(centre.y - half.y); y <= static_cast<int>(centre.y + half.y); ++y)
            for (int x = static_cast<int>(centre.x - half.x); x <= static_cast<int>(centre.x + half.x); ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                // The rows are stored from the top while y counts upwards, so in a picture 540
                // high y = 0 reads row 539.
                if (test(pixels[static_cast<size_t>((height - 1 - y) * width + x)])) ++n;
            }
        return n;
    }

    std::unique_ptr<Engine::Desktop::DesktopPlatform> platform;
    int width = 0;
    int height = 0;
};

TEST_F(WorldLabelsInWindow, NamesBarsAndADamageNumberStandOverTheirUnits) {
    MakeRouter();
    MakeItemsFactory();
    ASSERT_EQ(Engine::SceneLoader::LoadScene(*world, "scenes/ShapesTestLevel.json").size(), 4u);
    Engine::Camera* camera = world->FindByName("Main Camera")->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    world->CreateObject("CameraService")->AddComponent<CameraService>()->camera.Reset(camera);
    world->CreateObject("Teams")->AddComponent<Teams>();
    world->Destroy(world->FindByName("Rifle"));
    struct Soldier {
        const char* name;
        glm::vec3 at;
        int team;
        float hitPoints;
    };
    std::vector<Unit*> units;
    for (const Soldier& s : {Soldier{"Rex", {-3.2f, 0.0f, 3.0f}, 1, 100.0f}, Soldier{"Ann", {0.0f, 0.0f, 0.0f}, 0, 35.0f},
                             Soldier{"Bo", {3.2f, 0.0f, 3.0f}, 1, 70.0f}}) {
        // The scene already contains one soldier, who becomes Ann; the other two are made from the
        // model. All three then get the same Unit component.
        Engine::SceneObject* body = std::string(s.name) == "Ann" ? world->FindByName("Unit")
                                                                 : Engine::SceneLoader::Instantiate(*world, "Models/Units/Soldier.json");
        ASSERT_NE(body, nullptr);
        body->SetName(s.name);
        body->SetPosition(s.at);
        Unit* unit = body->AddComponent<Unit>();
        unit->pivot = body->FindChild("Head");
        unit->team = s.team;
        units.push_back(unit);
    }
    auto* window = Make<Qorv::UI::WindowIndicators>("WindowIndicators");
    // The window and the numbers' root cover the whole canvas, so positions within them correspond
    // to positions on the screen.
    window->RectTransform()->Stretch();
    window->pages = {Qorv::Page::Battle};
    window->root = UIObject("Numbers", window->Owner());
    window->root.Get()->GetComponent<Engine::UI::RectTransform>()->Stretch();
    Frames(1);
    Send(Message::SetPage, {Qorv::Page::Battle});
    for (Unit* unit : units)
        Send(Message::HighlighlerCreated, {static_cast<Engine::Object*>(unit), true, static_cast<Engine::Object*>(unit)});
    // Ann and Bo get 35 and 70 of 100 through their own subscribers. Rex gets no hit and keeps the
    // full bar.
    units[1]->Event(Message::Hit, {Qorv::Clamper(35.0f, 100.0f)});
    units[2]->Event(Message::Hit, {Qorv::Clamper(70.0f, 100.0f)});
    // Half a second for the labels to appear and settle before the hit.
    Frames(30);
    Send(Message::Hit, {27.0f, units[1]->Owner()->Position(), units[1]->Owner(), 0});
    // A fifth of a second after the hit the number is on screen and its animation has not ended it
    // yet. A much longer wait would photograph an empty place.
    Frames(12);
    const std::vector<glm::u8vec4> shot = Photograph("WorldLabels");
    ASSERT_EQ(width, 960);
    ASSERT_EQ(height, 540);

    // Team 1's colour is about (255, 64, 51) in bytes and the other team's about (77, 153, 255).
    // The limits leave room for blended edges but keep the two apart, since red needs blue below
    // 120 and blue needs it above 200.
    const auto reddish = [](glm::u8vec4 p) { return p.r > 200 && p.g < 120 && p.b < 120; };
    const auto bluish = [](glm::u8vec4 p) { return p.b > 200 && p.r < 140 && p.g > 100 && p.g < 200; };
    const auto labels = window->Owner()->GetComponentsInChildren<Qorv::UI::LoginContext>();
    ASSERT_EQ(labels.size(), units.size());
    // Label i is taken to belong to unit i, because the labels were requested in the order of the
    // units and come back in the order in which they were made.
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(units[i]->Label());
        // The label stands on the point over the head, its name in the top row.
        const glm::vec3 head = camera->WorldToScreenPoint(units[i]->Pivot()->Position());
        const Engine::UI::Rect name = labels[i]->label.Get()->Owner()->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        EXPECT_GT(name.YMin(), head.y) << "over the head";
        EXPECT_NEAR(name.Center().x, head.x, 2.0f);
        // The box reaches 60 pixels to each side of the name's centre and 14 up and down. Thirty
        // pixels is a low bar: it tells painted letters from none without tying the test to a
        // font.
        const int coloured = Count(shot, name.Center(), {60.0f, 14.0f}, units[i]->team == 1 ? reddish : bluish);
        EXPECT_GT(coloured, 30) << "the name in its team's colour over the unit at " << head.x << ", " << head.y;
    }
    // The damage number over the hit unit, in its orange.
    const glm::vec3 hit = camera->WorldToScreenPoint(units[1]->Owner()->Position() + glm::vec3(0.0f, 1.4f, 0.0f));
    // The struck unit is Ann, whose name is blue. Its blue value is far above the limit of 110, so
    // her name can't be counted as the number's orange.
    const auto orange = [](glm::u8vec4 p) { return p.r > 200 && p.g > 70 && p.g < 160 && p.b < 110; };
    EXPECT_GT(Count(shot, glm::vec2(hit), {60.0f, 40.0f}, orange), 20) << "the damage number";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace QorvShooterTest
