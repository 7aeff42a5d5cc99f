// The battle screen's HUD panels on the real router: the ammunition counter per chosen unit, the
// clock and the team scores, the crosshair's spread, the scope panel and its auto-shot timer, the
// hit-points overlay, the controls hint's one fade, the camera and information windows.

#include "tests/editions/shooter/ShooterFixture.h"
#include "tests/editions/shooter/BattleDoubles.h"

#include "action/match/contracts/GamePhase.h"
#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/cameras/SwitchableMainCamera.h"
#include "action/units/contracts/ICameraEffecter.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "core/bus/SubscriberSender.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IUnit.h"
#include "data/settings/Clamper.h"
#include "data/settings/SettingName.h"
#include "data/settings/Settings.h"
#include "editions/shooter/battle/hud/Ammunition.h"
#include "editions/shooter/battle/hud/BattleInfo.h"
#include "editions/shooter/battle/hud/Crosshair.h"
#include "editions/shooter/battle/hud/ItemWeaponBattle.h"
#include "editions/shooter/battle/hud/PanelControls.h"
#include "editions/shooter/battle/hud/PanelCrosshair.h"
#include "editions/shooter/battle/hud/PanelDamage.h"
#include "editions/shooter/battle/hud/WindowBattleInformation.h"
#include "editions/shooter/battle/hud/WindowCamera.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/game/GameManager.h"

#include <memory>

namespace QorvShooterTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::SettingName;

/// A zoom whose field of view stands where the test puts it.
class Zoom : public Qorv::ICameraEffecter {
public:
    // The order is minimum, current, maximum. The view therefore stands at (45 - 30) / (90 - 30) =
    // 0.25 of its range, the value the zoom test expects on the slider.
    Qorv::Clamper fov{30.0f, 45.0f, 90.0f};
    bool InZoom() const override { return false; }
    Qorv::Clamper* ZoomFOV() override { return &fov; }
    std::string Description() const override { return "[Zoom]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Message, const MessageParameters&) override {}
};

class MainCamera : public Qorv::SwitchableMainCamera {
public:
    Zoom zoom;
    std::string Description() const override { return "[Camera]"; }
    void Reaction(Message, const MessageParameters&) override {}
    Engine::Camera* Camera() const override { return nullptr; }
    std::string Name() const override { return "Camera"; }
    void Activate(bool) override {}
    // The interface asks for a changeable effecter from a const method. The cast is allowed
    // because the camera object itself is not const.
    Qorv::ICameraEffecter* Effecter() const override { return const_cast<Zoom*>(&zoom); }

protected:
    // Registers the camera as the main one at creation, so a test only has to add the component
    // for the scope panel to find it.
    void OnCreated() override { RegisterMain(); }
};

// Messages carry only the raw pointer of these settings, so the caller has to hold the returned
// shared_ptr while it sends. Magazine(30, 90) shows as "30/90" on the counter.
std::shared_ptr<Qorv::Settings> Magazine(float cage, float ammunition) {
    auto settings = std::make_shared<Qorv::Settings>();
    settings->Set(SettingName::Cage, std::make_shared<Qorv::Clamper>(cage));
    settings->Set(SettingName::Ammunition, std::make_shared<Qorv::Clamper>(ammunition));
    return settings;
}

/// A wielded weapon with a record and a magazine, for the battle weapon card.
class WieldedWeapon : public Engine::Behaviour,
                      public Qorv::SubscriberSender,
                      public Qorv::IWeaponBehaviour,
                      public Qorv::IWeaponData,
                      public Qorv::ISettingsContainer {
public:
    // Public so that a test can swap in another magazine or change a value in this one. The
    // default shows as "12/48".
    std::shared_ptr<Qorv::Settings> magazine = Magazine(12, 48);
    std::string Description() const override { return "[WieldedWeapon]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Message, const MessageParameters&) override {}
    // One component plays the behaviour, its data and its settings container, so this and
    // SettingsContainer both lead back to the same object and the same magazine.
    Qorv::IWeaponData* WeaponData() const override { return const_cast<WieldedWeapon*>(this); }
    void SetWeaponData(Qorv::IWeaponData*) override {}
    Qorv::ISettingsContainer* SettingsContainer() override { return this; }
    int PerformerId() const override { return 0; }
    void SetPerformerId(int) override {}
    void SetParent(Engine::SceneObject*, bool) override {}
    // Subscribes straight to this component's own broadcasts, so a later Event on the weapon
    // reaches the subscriber.
    void AddSubscriberToWeapon(Qorv::ISubscriber* subscriber) override { AddSubscriber(subscriber); }
    void Refresh() override {}
    void SetActive(bool) override {}
    int Team() const override { return 0; }
    void SetTeam(int) override {}
    int Id() const override { return 4; }
    // A localization key, not the shown title: the card test expects its translation.
    std::string Name() const override { return "weapon_shotgun"; }
    Engine::AnimatorController* AnimatorController() const override { return nullptr; }
    Qorv::Settings* Settings() override { return magazine.get(); }
    std::string IconSprite() const override { return "Textures/ShopItems/shotgun"; }
    // Hands out the shared Clamper and no copy, so a change of its current value changes the
    // magazine itself.
    std::shared_ptr<Qorv::Clamper> GetSetting(SettingName name) override { return magazine->Item(name); }
    Qorv::Settings* GetSettings() override { return magazine.get(); }
    void SetSettings(const Qorv::Settings*) override {}
};

class BattleHud : public ShooterFixture {
protected:
    // The router comes first, because the panels made by the tests get their messages through it.
    BattleHud() { MakeRouter(); }

    Engine::UI::Text* Text(const std::string& name, Engine::SceneObject* parent) {
        return Make<Engine::UI::Text>(name, parent);
    }
    /// An input service that broadcasts what the test sends.
    RecordingService* MakeInput() {
        Engine::SceneObject* object = world->CreateObject("Input");
        // The object sleeps while the component is added and its type is set. Active from the
        // start, the service could wake before it is marked as Input.
        object->SetActive(false);
        auto* input = object->AddComponent<RecordingService>();
        input->type = Qorv::StaticType::Input;
        object->SetActive(true);
        return input;
    }
};

// ---- ammunition ----

TEST_F(BattleHud, TheAmmunitionCounterFollowsTheWeaponsOfEveryChosenUnit) {
    auto* manager = world->CreateObject("GameManager")->AddComponent<Qorv::GameManager>();
    Unit* first = MakeUnit(*world, "First");
    Unit* second = MakeUnit(*world, "Second");
    // The unit is chosen before the counter exists, so the counter has to pick up the manager's
    // current unit when it starts and not only later changes.
    manager->SetCurrent(first);
    auto* counter = Make<Qorv::UI::Ammunition>("Ammunition");
    counter->shells = Text("Shells", counter->Owner());
    Step();
    const auto firstMagazine = Magazine(30, 90);
    first->weapon->Event(Message::UpdateAmmo, {firstMagazine.get()});
    EXPECT_EQ(counter->shells.Get()->GetText(), "30/90");
    EXPECT_TRUE(log.Contains("Ammunition [Update Ammo:] "));

    const auto secondMagazine = Magazine(7, 21);
    second->weapon->Event(Message::UpdateAmmo, {secondMagazine.get()});
    // The counter listens to a unit's weapons only from the moment that unit is chosen, so this
    // report passes unheard.
    EXPECT_EQ(counter->shells.Get()->GetText(), "30/90") << "not chosen yet";
    manager->SetCurrent(second);
    second->weapon->Event(Message::UpdateAmmo, {secondMagazine.get()});
    EXPECT_EQ(counter->shells.Get()->GetText(), "7/21");
    // The first unit's weapons stay heard, and a bare message changes nothing.
    first->weapon->Event(Message::UpdateAmmo, {firstMagazine.get()});
    // Choosing the second unit adds a subscription and does not end the first one. The counter
    // shows whichever heard weapon reported last.
    EXPECT_EQ(counter->shells.Get()->GetText(), "30/90");
    first->weapon->Event(Message::UpdateAmmo, {});
    EXPECT_EQ(counter->shells.Get()->GetText(), "30/90");
}

TEST_F(BattleHud, TheAmmunitionCounterShownAgainFollowsTheNextBattlesGameManager) {
    Engine::SceneObject* first = world->CreateObject("GameManager");
    first->AddComponent<Qorv::GameManager>();
    auto* counter = Make<Qorv::UI::Ammunition>("Ammunition");
    counter->shells = Text("Shells", counter->Owner());
    // The counter starts while the first manager is still there, so it is bound to an object that
    // is about to go.
    Step();
    // The battle ends (its manager goes, the HUD hides); the next one brings its own manager.
    counter->Owner()->SetActive(false);
    world->Destroy(first);
    // The frame lets the old manager go before the next one is made, so the two never stand side
    // by side when the counter is shown again.
    Step();
    auto* next = world->CreateObject("GameManager")->AddComponent<Qorv::GameManager>();
    // No frame passes between this and SetCurrent, so the counter must be following the new
    // manager by the time the unit is chosen. One still tied to the destroyed manager would never
    // show "30/240".
    counter->Owner()->SetActive(true);
    Unit* unit = MakeUnit(*world, "Player");
    next->SetCurrent(unit);
    const auto magazine = Magazine(30, 240);
    unit->weapon->Event(Message::UpdateAmmo, {magazine.get()});
    EXPECT_EQ(counter->shells.Get()->GetText(), "30/240");
}

/// A unit whose controller passes nobody on to its weapons, as the units loader's walker.
class Walker : public Unit {
public:
    // With this path closed, the counter has to find the weapons itself among the unit's child
    // objects.
    void AddSubscriberToWeapons(Qorv::ISubscriber*) override {}
};

TEST_F(BattleHud, TheAmmunitionCounterReachesTheWeaponsOfAUnitThatPassesNobodyOnAndShowsTheOneInHand) {
    auto* manager = world->CreateObject("GameManager")->AddComponent<Qorv::GameManager>();
    auto* counter = Make<Qorv::UI::Ammunition>("Ammunition");
    counter->shells = Text("Shells", counter->Owner());
    // A mark no magazine can produce, so the "12/48" below can only come from choosing the unit.
    counter->shells.Get()->SetText("--/--");
    Step();
    auto* walker = world->CreateObject("Walker")->AddComponent<Walker>();
    auto* holstered = world->CreateObject("Pistol", walker->Owner())->AddComponent<WieldedWeapon>();
    holstered->magazine = Magazine(6, 18);
    // The holstered weapon is the first child but inactive. A counter that simply took the first
    // weapon it found would show "6/18" instead of the rifle's magazine.
    holstered->Owner()->SetActive(false);
    auto* rifle = world->CreateObject("Rifle", walker->Owner())->AddComponent<WieldedWeapon>();
    // Chosen after its weapons reported their magazines: the one in hand shows at once.
    manager->SetCurrent(walker);
    EXPECT_EQ(counter->shells.Get()->GetText(), "12/48");
    // Changes the rifle's own magazine through the shared Clamper. The counter is told by the
    // message that follows.
    rifle->magazine->Item(SettingName::Cage)->current = 11.0f;
    rifle->Event(Message::UpdateAmmo, {rifle->magazine.get()});
    EXPECT_EQ(counter->shells.Get()->GetText(), "11/48");
    // The holstered one is heard too, once it reports.
    holstered->Event(Message::UpdateAmmo, {holstered->magazine.get()});
    // A weapon on an inactive object must be subscribed to as well, or the counter would miss it
    // once it is drawn.
    EXPECT_EQ(counter->shells.Get()->GetText(), "6/18");
}

// ---- clock and scores ----

class Clock : public BattleHud {
protected:
    Clock() {
        info = Make<Qorv::UI::BattleInfo>("BattleInfo");
        info->timer = Text("Timer", info->Owner());
        // Team 1 is entered twice on purpose, so that the score test can tell which of two entries
        // for one team is used.
        for (int team : {0, 1, 1}) info->teamScores.push_back({team, Text("Score" + std::to_string(team), info->Owner())});
        // Old text that the start has to replace with "0".
        info->teamScores[1].text.Get()->SetText("stale");
        Step();
        // The watcher joins after the start, so it hears only what the tests cause.
        info->AddSubscriber(&heard);
    }
    Qorv::UI::BattleInfo* info = nullptr;
    Watcher heard;
};

// Hours appear only from 3600 seconds on: 61 gives "01:01", while 3725 is 1 hour, 2 minutes and 5
// seconds and gives "01:02:05". A negative time shows as zero.
TEST_F(Clock, TheTimeLeftIsShownAsAClockNeverBelowZeroAndPassedOnWithThePhase) {
    struct Case {
        int seconds;
        std::string shown;
    };
    for (const Case& c : {Case{-5, "00:00"}, Case{0, "00:00"}, Case{59, "00:59"}, Case{61, "01:01"},
                          Case{3600, "01:00:00"}, Case{3725, "01:02:05"}}) {
        // The count below must be exactly one for each case, so the messages of the case before
        // are dropped.
        heard.Clear();
        Send(Message::Timer, {c.seconds, Qorv::GamePhase::Game});
        EXPECT_EQ(info->timer.Get()->GetText(), c.shown) << c.seconds;
        ASSERT_EQ(heard.Count(Message::BattleTime), 1u);
        const MessageParameters sent = heard.All(Message::BattleTime)[0];
        // The index counts among the parameters of the asked type. The text and the phase are
        // therefore both number 0, though they travel in one message.
        EXPECT_EQ(Qorv::ExtensionMethods::Get<std::string>(sent, 0), c.shown);
        EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::GamePhase>(sent, 0), Qorv::GamePhase::Game);
    }
}

TEST_F(Clock, ScoresStartAtZeroAndATeamWithoutAScoreTextIsLoggedAndSkipped) {
    for (const Qorv::UI::TeamScore& score : info->teamScores) EXPECT_EQ(score.text.Get()->GetText(), "0");
    // The parameters are the team and then its score. Only the third text changes to "7"; the
    // first entry of team 1 keeps its "0".
    Send(Message::SetTeamScore, {1, 7});
    EXPECT_EQ(info->teamScores[0].text.Get()->GetText(), "0");
    EXPECT_EQ(info->teamScores[1].text.Get()->GetText(), "0") << "the later entry of team 1 counts";
    EXPECT_EQ(info->teamScores[2].text.Get()->GetText(), "7");
    // Neither 5 nor -1 has an entry. The team number is looked up and must not be used as an index
    // into the list.
    Send(Message::SetTeamScore, {5, 3});
    Send(Message::SetTeamScore, {-1, 3});
    EXPECT_TRUE(log.Contains("no score text for team 5"));
    EXPECT_TRUE(log.Contains("no score text for team -1"));
    EXPECT_EQ(info->teamScores[2].text.Get()->GetText(), "7");
    // The next battle starts from 0.
    Send(Message::ToBattle, {std::string()});
    EXPECT_EQ(info->teamScores[2].text.Get()->GetText(), "0");
}

// ---- crosshair and scope ----

TEST_F(BattleHud, EachShotWidensTheCrosshairUpToDoubleAndItShrinksBackWithinTwoSeconds) {
    auto* crosshair = Make<Qorv::UI::Crosshair>("Crosshair");
    crosshair->image = Make<Engine::UI::Image>("Image", crosshair->Owner());
    Step();
    Send(Message::Shot);
    // One shot adds 0.2. Five more would make 1.2, which the cap holds at 1.
    EXPECT_FLOAT_EQ(crosshair->currentValue, 0.2f);
    for (int i = 0; i < 5; ++i) Send(Message::Shot);
    EXPECT_FLOAT_EQ(crosshair->currentValue, 1.0f) << "capped at dumpForce";
    Step();
    // The scale is 1 plus the current value, and the value falls by 0.5 a second. After one frame
    // of a sixtieth of a second that is 2 - 0.5 / 60, about 1.992.
    EXPECT_NEAR(crosshair->Owner()->LocalScale().x, 2.0f - 0.5f / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(crosshair->Owner()->LocalScale().y, crosshair->Owner()->LocalScale().x);
    Seconds(1.0);
    // One more second takes off another 0.5. The tolerance is wider because the small steps of
    // many frames add up.
    EXPECT_NEAR(crosshair->Owner()->LocalScale().x, 1.5f - 0.5f / 60.0f, 1e-3f);
    Seconds(1.1);
    // Over two seconds have passed, more than the 1 / 0.5 = 2 needed. The value stops at exactly 0
    // and the scale at 1, without going below.
    EXPECT_FLOAT_EQ(crosshair->currentValue, 0.0f);
    EXPECT_FLOAT_EQ(crosshair->Owner()->LocalScale().x, 1.0f);
}

TEST_F(BattleHud, ZoomSwapsTheCrosshairForTheScopePanelAndTheFirstZoomReadsTheCamerasView) {
    auto* camera = world->CreateObject("Camera")->AddComponent<MainCamera>();
    auto* crosshair = Make<Qorv::UI::Crosshair>("Crosshair");
    crosshair->image = Make<Engine::UI::Image>("Image", crosshair->Owner());
    auto* scope = Make<Qorv::UI::PanelCrosshair>("Scope");
    scope->zoomValue = Make<Engine::UI::Slider>("Zoom", scope->Owner());
    scope->timerImage = Make<Engine::UI::Slider>("Timer", scope->Owner());
    scope->timerText = Text("Seconds", scope->timerImage.Get()->Owner());
    Step();
    EXPECT_FALSE(scope->Owner()->ActiveSelf()) << "hidden when it starts";

    // The panel is inactive at this point and still has to hear the message, or it could never
    // show itself.
    Send(Message::Zoom, {true});
    EXPECT_FALSE(crosshair->image.Get()->Enabled());
    EXPECT_TRUE(scope->Owner()->ActiveSelf());
    EXPECT_FALSE(scope->timerImage.Get()->Owner()->ActiveSelf());
    // The camera's view of 45 between 30 and 90 gives 15 / 60 = 0.25.
    EXPECT_FLOAT_EQ(scope->zoomValue.Get()->Value(), 0.25f);

    Send(Message::Zoom, {false});
    EXPECT_TRUE(crosshair->image.Get()->Enabled());
    EXPECT_FALSE(scope->Owner()->ActiveSelf());
    // At the top of its range the view would read as 1, so a second reading could not be mistaken
    // for the first.
    camera->zoom.fov.current = 90.0f;
    Send(Message::Zoom, {true});
    EXPECT_FLOAT_EQ(scope->zoomValue.Get()->Value(), 0.25f) << "only the first zoom reads the view";
}

// The timer shows strictly between its ends: 0.35 and 1.5 of 2 are shown, while 0, 2 and -0.5 hide
// it. The text has two decimals and is left alone when the timer hides, so "0.35" is still there
// in the next two cases.
TEST_F(BattleHud, TheAutoShotTimerShowsOnlyWhileItRuns) {
    auto* scope = Make<Qorv::UI::PanelCrosshair>("Scope");
    scope->timerImage = Make<Engine::UI::Slider>("Timer", scope->Owner());
    scope->timerText = Text("Seconds", scope->timerImage.Get()->Owner());
    Step();
    // The panel hides when it starts, so it is opened first. It has neither a zoom slider nor a
    // camera here and must cope without them.
    Send(Message::Zoom, {true});
    struct Case {
        float current;
        bool shown;
        std::string text;
    };
    for (const Case& c : {Case{0.35f, true, "0.35"}, Case{0.0f, false, "0.35"}, Case{2.0f, false, "0.35"},
                          Case{1.5f, true, "1.50"}, Case{-0.5f, false, "1.50"}}) {
        // The message carries the address of this local, so the panel has to read it during Send
        // and must not keep it.
        Qorv::Clamper timer(0.0f, c.current, 2.0f);
        Send(Message::AutoShotTimer, {&timer});
        EXPECT_EQ(scope->timerImage.Get()->Owner()->ActiveSelf(), c.shown) << c.current;
        EXPECT_EQ(scope->timerText.Get()->GetText(), c.text) << c.current;
        if (c.shown) {
            // The slider shows the share of the time: 0.35 / 2 = 0.175.
            EXPECT_FLOAT_EQ(scope->timerImage.Get()->Value(), c.current / 2.0f);
        }
    }
}

// ---- hit points ----

TEST_F(BattleHud, TheDamageOverlayIsAsOpaqueAsTheHitPointsAreLost) {
    auto* panel = Make<Qorv::UI::PanelDamage>("Damage");
    panel->damageImage = Make<Engine::UI::Image>("Overlay", panel->Owner());
    // The starting opacity of 0.5 matches none of the expected values, so the first case already
    // proves a change. The red part is checked later to make sure that only the opacity is
    // touched.
    panel->damageImage.Get()->SetColor({0.8f, 0.1f, 0.1f, 0.5f});
    Step();
    struct Case {
        MessageParameters parameters;
        float alpha;
    };
    // The cases build on each other. 25 of 100 hit points give 1 - 0.25 = 0.75, and the two that
    // follow, one for another setting and one without a name, must leave that as it is. More
    // points than the maximum give 0 and not a negative opacity, and a maximum of 0 counts as all
    // lost instead of dividing by zero.
    const Case cases[] = {
        {{SettingName::HP, 100.0f, 100.0f}, 0.0f},  {{SettingName::HP, 25.0f, 100.0f}, 0.75f},
        {{SettingName::Cage, 5.0f, 30.0f}, 0.75f},   {{5.0f, 30.0f}, 0.75f},
        {{SettingName::HP, 0.0f, 100.0f}, 1.0f},    {{SettingName::HP, 150.0f, 100.0f}, 0.0f},
        {{SettingName::HP, 0.0f, 0.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        Send(Message::ParameterChanged, c.parameters);
        const Engine::UI::Color color = panel->damageImage.Get()->GetColor();
        EXPECT_FLOAT_EQ(color.a, c.alpha) << Qorv::ExtensionMethods::ToStringDebug(c.parameters);
        EXPECT_FLOAT_EQ(color.r, 0.8f);
    }
}

// ---- controls hint ----

TEST_F(BattleHud, TheControlsHintFadesOnTheFirstStepOfAnInputThatSendsOneMessageAnAxis) {
    RecordingService* input = MakeInput();
    auto* hint = Make<Qorv::UI::PanelControls>("Controls");
    hint->canvasGroup = hint->Owner()->AddComponent<Engine::UI::CanvasGroup>();
    Step();
    // A step to the negative side is movement too, so the size of the value counts and not its
    // sign.
    input->Event(Message::Axis, {Qorv::Axis::Horizontal, -1.0f});
    EXPECT_TRUE(hint->Fading());
}

TEST_F(BattleHud, TheControlsHintFadesOnceOnTheFirstMovementAndGoes) {
    RecordingService* input = MakeInput();
    auto* hint = Make<Qorv::UI::PanelControls>("Controls");
    hint->canvasGroup = hint->Owner()->AddComponent<Engine::UI::CanvasGroup>();
    Step();
    // None of these is movement: an empty dictionary, axes 0 and 1 at rest, and full values on
    // axes 2 and 3 only. The walk further down differs by a value on axis 1.
    for (const Qorv::AxisDictionary& still :
         {Qorv::AxisDictionary{}, Qorv::AxisDictionary{{0, 0.0f}, {1, 0.0f}}, Qorv::AxisDictionary{{2, 1.0f}, {3, -1.0f}}}) {
        input->Event(Message::Axis, {&still});
        EXPECT_FALSE(hint->Fading());
    }
    // A message without parameters must be passed over, neither starting the fade nor failing.
    Send(Message::Axis, {});
    EXPECT_FALSE(hint->Fading());
    // The one-message-an-axis form: the look and a still stick do not count.
    for (const Qorv::MessageParameters& still : {Qorv::MessageParameters(Qorv::Axis::Mouse_X, 3.0f),
                                                  Qorv::MessageParameters(Qorv::Axis::Vertical, 0.0f)}) {
        input->Event(Message::Axis, still);
        EXPECT_FALSE(hint->Fading());
    }

    Engine::SceneObject* object = hint->Owner();
    // The panel destroys its own object, so the test watches it through a Ref, which turns false
    // when the object is gone. The raw pointer could not tell.
    Engine::Ref<Engine::SceneObject> alive(object);
    const Qorv::AxisDictionary walk{{0, 0.0f}, {1, 0.5f}};
    // Input every frame: still one fade, a second long.
    for (int frame = 0; frame < 30; ++frame) {
        input->Event(Message::Axis, {&walk});
        Step();
    }
    ASSERT_TRUE(alive);
    // Thirty frames are half a second, so half the fade is done. Were it restarted by each
    // message, the opacity would still be close to 1. The tolerance leaves room for about one
    // frame.
    EXPECT_NEAR(hint->canvasGroup.Get()->Alpha(), 0.5f, 0.02f);
    // Thirty more frames would complete the second, and the rest is slack. The loop ends as soon
    // as the object is gone.
    for (int frame = 0; frame < 40 && alive; ++frame) {
        input->Event(Message::Axis, {&walk});
        Step();
    }
    EXPECT_FALSE(alive) << "destroyed after its fade";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// ---- the battle weapon card ----

TEST_F(BattleHud, TheWeaponCardShowsTheWeaponsPictureNameAndMagazineInTheFieldsItHas) {
    auto* weapon = world->CreateObject("Shotgun")->AddComponent<WieldedWeapon>();
    auto* full = Make<Qorv::UI::ItemWeaponBattle>("Full");
    full->icon = Make<Engine::UI::Image>("Icon", full->Owner());
    full->title = Text("Title", full->Owner());
    full->cage = Text("Cage", full->Owner());
    full->ammunition = Text("Ammunition", full->Owner());
    // This card has only a cage text. Its unset icon, title and ammunition fields must be skipped
    // and not followed.
    auto* bare = Make<Qorv::UI::ItemWeaponBattle>("Bare");
    bare->cage = Text("Cage", bare->Owner());
    // Parameters are read back by their type, so the weapon is passed as the interface pointer the
    // card looks for and not as a WieldedWeapon pointer. No Step is needed: Initialize fills the
    // card at once.
    for (Qorv::UI::ItemWeaponBattle* card : {full, bare}) card->Initialize({static_cast<Qorv::IWeaponBehaviour*>(weapon)});
    EXPECT_EQ(full->icon.Get()->GetSprite().path, "Textures/ShopItems/shotgun");
    EXPECT_EQ(full->title.Get()->GetText(), Qorv::ExtensionMethods::Translate("weapon_shotgun"));
    EXPECT_EQ(full->cage.Get()->GetText(), "12");
    EXPECT_EQ(full->ammunition.Get()->GetText(), "48");
    EXPECT_EQ(bare->cage.Get()->GetText(), "12");
    // Without a weapon the card is left as it is.
    full->Initialize({});
    EXPECT_EQ(full->cage.Get()->GetText(), "12");
}

// ---- camera and information windows ----

TEST_F(BattleHud, TheCameraWindowIsActiveExactlyWhileAskedFor) {
    auto* camera = Make<Qorv::UI::WindowCamera>("CameraWindow");
    // Cleared before the first frame, so that the start does not hide the window and the first
    // `false` below has something to hide.
    camera->hideOnStart = false;
    Step();
    // The repeated `true` tells setting from toggling, since a toggle would hide the window on the
    // second one. Showing it again also needs the inactive window to keep hearing the router.
    for (bool shown : {false, true, true, false}) {
        Send(Message::ShowWindowRequest, {shown});
        EXPECT_EQ(camera->Owner()->ActiveSelf(), shown);
    }
}

TEST_F(BattleHud, TheInformationLineShowsAGivenTextAndHidesWithoutOne) {
    auto* info = Make<Qorv::UI::WindowBattleInformation>("Information");
    info->hideOnStart = false;
    // The line is hidden through the label's object, which is why the checks below look at the
    // label and not at the window.
    info->label = Text("Label", info->Owner());
    Step();
    EXPECT_TRUE(log.Contains("Information: Init"));
    EXPECT_TRUE(log.Contains("Information: Start"));
    Send(Message::BattleInformation, {std::string("Speed x2")});
    EXPECT_TRUE(info->label.Get()->Owner()->ActiveSelf());
    EXPECT_EQ(info->label.Get()->GetText(), "Speed x2");
    // The absence of a text parameter is what hides the line.
    Send(Message::BattleInformation, {});
    EXPECT_FALSE(info->label.Get()->Owner()->ActiveSelf());
    EXPECT_TRUE(log.Contains("Information: BattleInformation: Information"));
}

} // namespace
} // namespace QorvShooterTest
