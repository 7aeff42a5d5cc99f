// A weapon's rules: firing rate, magazine and reload from the reserve, the defaults of unset
// settings, recoil, dispersion and the muzzle points.

#include "tests/action/weapons/WeaponsFixture.h"

#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/behaviour/WeaponLogic.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/bus/MessageParameters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QorvWeaponsTest {
namespace {

using namespace Qorv;
using ExtensionMethods::Get;

class WeaponBehaviourTest : public WeaponsFixture {
protected:
    /// A weapon object with muzzle points "Barrel<i>/use_point", its settings holder and its
    /// initializer run; started.
    WeaponBehavior* MakeWeapon(std::shared_ptr<Settings> settings, WeaponType type = WeaponType::Ray, int barrels = 1) {
        Engine::SceneObject* object = world.CreateObject("Rifle");
        for (int i = 0; i < barrels; ++i) {
            Engine::SceneObject* barrel = world.CreateObject("Barrel" + std::to_string(i));
            barrel->SetParent(object);
            Engine::SceneObject* point = world.CreateObject("use_point");
            point->SetParent(barrel);
            point->SetLocalPosition(glm::vec3(0.0f, 1.0f, static_cast<float>(i)));
        }
        auto* holder = object->AddComponent<TestSettingsContainer>();
        if (settings) holder->settings = std::move(settings);
        auto* initializer = object->AddComponent<WeaponInitializer>();
        initializer->Init(type, HitType::Bullet);
        WeaponBehavior* weapon = object->GetComponent<WeaponBehavior>();
        weapon->AddSubscriber(&heard);
        Step();
        return weapon;
    }

    Settings& SettingsOf(WeaponBehavior* weapon) { return *weapon->SettingsContainer()->GetSettings(); }
    Clamper& Of(WeaponBehavior* weapon, SettingName name) { return *SettingsOf(weapon).Item(name); }

    /// Holds the fire button for the seconds, a Press message every frame.
    void HoldFire(WeaponBehavior* weapon, double seconds) {
        const int frames = static_cast<int>(seconds / FrameTime + 0.5);
        for (int i = 0; i < frames; ++i) {
            weapon->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
            Step();
        }
    }

    QorvTest::BusWatcher heard;
};

TEST_F(WeaponBehaviourTest, UnsetSettingsTakeTheDefaultsAndTheRateFollowsRPM) {
    // A weapon without designer numbers: 120 a minute, 7 cartridges, 1 s reload, 42 in reserve.
    WeaponBehavior* weapon = MakeWeapon(nullptr);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::RPM).current, 120.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Scope).max, 100.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Damage).min, 10.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Damage).max, 15.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Cage).current, 7.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Ammunition).current, 42.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Cooldown).current, 1.0f);
    HoldFire(weapon, 3.2); // 0.5 s apart, the first after 0.5 s: six shots
    EXPECT_EQ(heard.Count(Message::WeaponUsed), 6u);
    HoldFire(weapon, 0.5); // the seventh empties the magazine and starts the reload
    EXPECT_EQ(heard.Count(Message::WeaponUsed), 7u);
    EXPECT_TRUE(weapon->Logic()->Cooldown());
    StepFor(1.1);
    EXPECT_FALSE(weapon->Logic()->Cooldown());
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Cage).current, 7.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Ammunition).current, 35.0f);
}

TEST_F(WeaponBehaviourTest, ASettingBelowATenthIsUnset) {
    WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::RPM, 0.0f, 3.0f, 0.05f},
                                                      {SettingName::Scope, 0.0f, 0.1f, 0.1f}}));
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::RPM).current, 120.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Scope).current, 0.1f);
}

TEST_F(WeaponBehaviourTest, TheRateAndTheRecoilFollowRPM) {
    struct Case {
        float rpm;
        float recoil;
    };
    // 60 / RPM seconds between shots, the first one interval after the weapon is drawn (within a
    // frame); recoil clamp(250 / RPM, 0.75, 3).
    for (const Case& c : {Case{120.0f, 250.0f / 120.0f}, Case{600.0f, 0.75f}, Case{50.0f, 3.0f}}) {
        SCOPED_TRACE(c.rpm);
        camera->received.clear();
        std::vector<double> shots;
        heard.onReaction = [&shots](Message message, const MessageParameters&) {
            if (message == Message::WeaponUsed) shots.push_back(Engine::Time::Now());
        };
        const double drawn = Engine::Time::Now();
        WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::RPM, 0.0f, c.rpm, c.rpm},
                                                          {SettingName::Cage, 0.0f, 100.0f, 100.0f}}));
        const double interval = 60.0 / c.rpm;
        // Four intervals, each up to a frame late.
        HoldFire(weapon, interval * 4.0 + 5.0 * FrameTime);
        ASSERT_EQ(shots.size(), 4u);
        double previous = drawn;
        for (double shot : shots) {
            EXPECT_GT(shot - previous, interval - 1e-9);
            EXPECT_LT(shot - previous, interval + 2.0 * FrameTime);
            previous = shot;
        }
        ASSERT_FALSE(camera->received.empty());
        EXPECT_EQ(camera->received.back().message, Message::Recoil);
        EXPECT_NEAR(Get<float>(camera->received.back().parameters, 0), c.recoil, 1e-4f);
        heard.onReaction = nullptr;
        world.Destroy(weapon->Owner());
        Step();
    }
}

TEST_F(WeaponBehaviourTest, AReloadMovesWhatTheReserveHolds) {
    struct Case {
        const char* name;
        float cage, ammunition, ammunitionMax;
        float cageAfter, ammunitionAfter;
    };
    for (const Case& c : {Case{"half magazine", 3.0f, 42.0f, 42.0f, 7.0f, 38.0f},
                          Case{"short reserve", 0.0f, 2.0f, 42.0f, 2.0f, 0.0f},
                          Case{"no reserve refills fully", 1.0f, 0.0f, 0.0f, 7.0f, 0.0f},
                          Case{"full magazine moves nothing", 7.0f, 10.0f, 42.0f, 7.0f, 10.0f}}) {
        SCOPED_TRACE(c.name);
        WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::Cage, 0.0f, 7.0f, 7.0f},
                                                          {SettingName::Ammunition, 0.0f, c.ammunition,
                                                           c.ammunitionMax < 0.1f ? 0.0f : c.ammunitionMax},
                                                          {SettingName::Cooldown, 0.0f, 1.0f, 1.0f}}));
        Of(weapon, SettingName::Cage).current = c.cage;
        if (c.ammunitionMax < 0.1f) Of(weapon, SettingName::Ammunition).max = 0.0f; // unset by design: no reserve
        weapon->Reaction(Message::Button, {ButtonMode::Down, ButtonKey::Reload});
        StepFor(0.9);
        EXPECT_TRUE(weapon->Logic()->Cooldown()); // a reload takes Cooldown seconds even when it moves nothing
        StepFor(0.2);
        EXPECT_FALSE(weapon->Logic()->Cooldown());
        EXPECT_FLOAT_EQ(Of(weapon, SettingName::Cage).current, c.cageAfter);
        EXPECT_FLOAT_EQ(Of(weapon, SettingName::Ammunition).current, c.ammunitionAfter);
        world.Destroy(weapon->Owner());
        Step();
    }
}

TEST_F(WeaponBehaviourTest, AnEmptyReserveKeepsTheWeaponReloadingUntilItIsRaised) {
    WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::Cage, 0.0f, 0.0f, 7.0f},
                                                      {SettingName::Ammunition, 0.0f, 0.0f, 42.0f}}));
    weapon->Logic()->Reload();
    StepFor(3.0);
    EXPECT_TRUE(weapon->Logic()->Cooldown());
    Of(weapon, SettingName::Ammunition).current = 5.0f;
    StepFor(0.5);
    EXPECT_TRUE(weapon->Logic()->Cooldown()); // the wait starts when the reserve is there
    StepFor(0.6);
    EXPECT_FALSE(weapon->Logic()->Cooldown());
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Cage).current, 5.0f);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Ammunition).current, 0.0f);
}

TEST_F(WeaponBehaviourTest, TheReloadKeyRestartsTheWaitAndRefreshEndsIt) {
    WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::Cage, 0.0f, 2.0f, 7.0f}}));
    weapon->Reaction(Message::Button, {ButtonMode::Down, ButtonKey::Reload});
    StepFor(0.7);
    weapon->Reaction(Message::Button, {ButtonMode::Down, ButtonKey::Reload});
    StepFor(0.7);
    EXPECT_TRUE(weapon->Logic()->Cooldown());
    StepFor(0.4);
    EXPECT_FALSE(weapon->Logic()->Cooldown());
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Cage).current, 7.0f);

    Of(weapon, SettingName::Cage).current = 1.0f;
    weapon->Logic()->Reload();
    weapon->Refresh(); // full magazine at once, the routine stopped
    EXPECT_FALSE(weapon->Logic()->Cooldown());
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Cage).current, 7.0f);
    const float reserve = Of(weapon, SettingName::Ammunition).current;
    StepFor(1.5);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Ammunition).current, reserve);
}

TEST_F(WeaponBehaviourTest, AListenerOfTheWeaponHearsEveryShotAndReloadAfterTheWeaponIsSetUpAgain) {
    // Subscribed before the weapon started and before its carrier set it up a second time: both
    // build a fresh logic, which must keep the listener.
    Engine::SceneObject* object = world.CreateObject("Rifle");
    world.CreateObject("use_point")->SetParent(object);
    object->AddComponent<TestSettingsContainer>()->settings =
        MakeSettings({{SettingName::Cage, 0.0f, 2.0f, 2.0f}, {SettingName::Ammunition, 0.0f, 10.0f, 10.0f}});
    auto* initializer = object->AddComponent<WeaponInitializer>();
    initializer->Init(WeaponType::Ray, HitType::Bullet);
    auto* weapon = object->GetComponent<WeaponBehavior>();
    QorvTest::BusWatcher counter;
    weapon->AddSubscriberToWeapon(&counter);
    initializer->Init(WeaponType::Ray, HitType::Bullet);
    Step();
    StepFor(0.6);
    // The magazine as each message told it (the settings are the weapon's own, read when heard).
    std::vector<std::pair<float, float>> magazines;
    counter.onReaction = [&magazines](Message message, const MessageParameters& parameters) {
        if (Settings* set = message == Message::UpdateAmmo ? Get<Settings*>(parameters, 0) : nullptr)
            magazines.emplace_back(set->Item(SettingName::Cage)->current, set->Item(SettingName::Ammunition)->current);
    };
    HoldFire(weapon, 1.05); // two shots at 120 a minute: the second empties the magazine
    StepFor(1.1);           // and the reload takes a second
    const std::vector<std::pair<float, float>> expected{{1.0f, 10.0f}, {0.0f, 10.0f}, {2.0f, 8.0f}};
    EXPECT_EQ(magazines, expected);
}

TEST_F(WeaponBehaviourTest, AnEmptyMagazineAtSetUpIsNeverCounted) {
    // Cage current 0 with max 7 is a set magazine: it counts as set and is not replaced, but it
    // holds no cartridges when the logic is built, so the logic does not count them.
    WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::Cage, 0.0f, 0.0f, 7.0f}}));
    HoldFire(weapon, 2.05);
    EXPECT_EQ(heard.Count(Message::WeaponUsed), 4u);
    EXPECT_FLOAT_EQ(Of(weapon, SettingName::Cage).current, 0.0f);
    EXPECT_FALSE(weapon->Logic()->Cooldown());
}

TEST_F(WeaponBehaviourTest, DispersionStaysInsideItsConeAndFadesWithTime) {
    WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::Radius, 0.0f, 4.0f, 4.0f}}));
    WeaponLogic* logic = weapon->Logic();
    random.share = 1.0f; // the corner (1, 1, 1) lies outside the ball and is drawn again...
    logic->UpdateTimer();
    EXPECT_EQ(logic->Dispersion(), glm::vec3(0.0f)); // ...until the draws run out: no spread at all
    for (float share : {0.3f, 0.5f, 0.6f, 0.75f}) {
        random.share = share;
        logic->UpdateTimer();
        StepFor(0.1);
        // 0.1 s after a shot the spread is the full 0.05 x Radius.
        const glm::vec3 d = logic->Dispersion();
        EXPECT_LE(glm::length(d), 0.05f * 4.0f + 1e-5f);
        const float expected = glm::length(glm::vec3(share * 2.0f - 1.0f)) * 0.05f * 4.0f;
        EXPECT_NEAR(glm::length(d), expected, 1e-4f);
    }
    random.share = 0.3f;
    StepFor(0.5); // half a second after the last shot: none
    EXPECT_EQ(logic->Dispersion(), glm::vec3(0.0f));
}

TEST_F(WeaponBehaviourTest, MuzzlePointsTakeTurnsAndPrepareIsTheOtherMode) {
    WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::RPM, 0.0f, 600.0f, 600.0f}}), WeaponType::Ray, 2);
    std::vector<int> used;
    for (int shot = 0; shot < 3; ++shot) {
        StepFor(0.15);
        ASSERT_TRUE(weapon->Use());
        used.push_back(weapon->Logic()->CurrentPoint());
    }
    EXPECT_EQ(used, (std::vector<int>{1, 0, 1}));
    // Down of the fire key in the default Press mode prepares.
    StepFor(0.15);
    weapon->Reaction(Message::Button, {ButtonMode::Down, ButtonKey::Fire1});
    EXPECT_EQ(heard.Count(Message::WeaponPrepared), 1u);
    const auto magazine = ToUI(Message::ParameterChanged);
    ASSERT_FALSE(magazine.empty());
    EXPECT_EQ(Get<SettingName>(magazine.back(), 0), SettingName::Cage);
}

TEST_F(WeaponBehaviourTest, TheReloadRoutineStopsWithItsWeapon) {
    WeaponBehavior* weapon = MakeWeapon(MakeSettings({{SettingName::Cage, 0.0f, 1.0f, 7.0f}}));
    weapon->Logic()->Reload();
    world.Destroy(weapon->Owner());
    StepFor(2.0); // the routine would touch the logic after a second; it is gone with it
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace QorvWeaponsTest
