// The shipped edition's music follows the speed boost: "fast" while it runs, "slow" otherwise.

#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ISounds.h"
#include "core/bus/Message.h"
#include "core/routines/Routines.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/DataBool.h"
#include "data/player/DataBools.h"
#include "editions/idle_merge/audio/MusicControllerBase.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "editions/idle_merge/player/DataTimeBonuses.h"
#include "editions/idle_merge/reference/ReferenceTimeBonuses.h"
#include "engine/SceneObject.h"
#include "engine/WallClock.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Qorv;

/// A sound service that only gives clips: one second of silence per id.
class ClipSounds : public StaticBehaviour, public ISounds {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Sounds; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    // Plays nothing and hands back no source; the tests look at the audio sources of the music
    // settings instead.
    Engine::Audio::AudioSource* Play(int, const MessageParameters&) override { return nullptr; }
    Engine::Audio::AudioClip* GetClip(int id) override {
        // A clip is made on the first request for its id and kept in the map, so a second request
        // gets the same pointer and it stays valid as long as this service. 22050 zero samples at
        // 22050 Hz in one channel make the one second.
        auto& clip = clips[id];
        if (!clip) clip = Engine::Audio::AudioClip::Create("clip" + std::to_string(id), 22050, 1,
                                                           std::vector<int16_t>(22050, 0));
        return clip.get();
    }
    std::map<int, std::unique_ptr<Engine::Audio::AudioClip>> clips;
};

// The speed boost lasts 60 s a go.
constexpr const char* BoostJson = R"({"items": [
  {"id": "timeBonuses.speedboost", "type": 106,
   "settings": {"list": [{"settingName": 1, "value": {"current": 60.0, "max": 120.0}}]}}]})";

// Sets up the boost record, the music switch and a controller with two tracks, but does not
// announce the profile. Each test calls ProfileLoaded() itself, so it can change the boost or the
// controller's bonus id first.
class SpeedBoostMusicTest : public QorvPriceTest::PriceWorld {
protected:
    void SetUp() override {
        PriceWorld::SetUp();
        QorvEditionTest::ReadDesigner(designerBoosts, BoostJson);
        container->collections[ReferenceType::TimeBonuses] = &designerBoosts;
        payer->collections[ReferenceType::TimeBonuses] = &boosts;
        // Nothing else here adds a boost record, so Init() is what gives Boost() its item; the
        // designer list is read and registered before it.
        boosts.Init();
        payer->collections[ReferenceType::Bools] = &bools;
        // The switch is on, so the choice of track depends on the boost alone.
        QorvPriceTest::AddRecord<DataBool>(bools, "bools.settings.music")->SetValue(true);
        world.CreateObject("Routines")->AddComponent<Routines>();
        world.CreateObject("Sounds")->AddComponent<ClipSounds>();
        Engine::SceneObject* object = world.CreateObject("Music");
        music = object->AddComponent<MusicControllerBase>();
        int id = 1;
        // The order counts: "slow" becomes settings[0] with sound 1, "fast" settings[1] with sound
        // 2, and the first test reads settings[0] as the slow track.
        for (const char* placement : {"slow", "fast"}) {
            MusicSetting setting;
            setting.placement = placement;
            setting.sounds = {id++};
            setting.source.Reset(world.CreateObject(placement, object)->AddComponent<Engine::Audio::AudioSource>());
            music->settings.push_back(setting);
        }
        Step();
    }

    /// One frame of 1/60 s on the game clock and the wall clock alike.
    void Step() {
        clock.Advance(1.0 / 60.0);
        world.Step(1.0 / 60.0);
    }
    // Gives a readable word when no track is chosen, so a comparison fails with text instead of
    // following a null pointer.
    std::string Current() const { return music->Current() ? music->Current()->Placement() : "(none)"; }
    DataTimeBonus& Boost() { return *boosts.GetItem<DataTimeBonus>("timeBonuses.speedboost"); }
    void ProfileLoaded() { payer->Event(Message::ProfileLoaded, {}); }

    Engine::ManualClock clock;
    Engine::LogCapture log;
    ReferenceTimeBonuses designerBoosts;
    DataTimeBonuses boosts;
    DataBools bools;
    MusicControllerBase* music = nullptr;
};

TEST_F(SpeedBoostMusicTest, TheMusicIsFastWhileTheBoostRunsAndSlowSoonAfterItsEnd) {
    ProfileLoaded();
    EXPECT_EQ(music->TimeBonus(), &Boost());
    EXPECT_EQ(Current(), "slow");
    EXPECT_TRUE(music->settings[0].Source()->IsPlaying());
    int notifications = 0;
    Boost().OnChangedItem.Add([&notifications] { ++notifications; });
    ASSERT_TRUE(Boost().Activate());
    EXPECT_EQ(Current(), "fast");
    // Read after Activate(), which moves the end; the switch back to slow is measured against it.
    const double end = Boost().EndTS();
    std::optional<double> slowAt;
    // 62 * 60 frames are 62 s, two more than the boost lasts. The limit makes music that stays
    // fast fail at the assertion below instead of looping forever.
    for (int frame = 0; frame < 62 * 60 && !slowAt; ++frame) {
        Step();
        if (Current() == "slow") slowAt = Engine::WallClock::Now();
    }
    ASSERT_TRUE(slowAt);
    EXPECT_GE(*slowAt, end);
    // The switch may come late by a tenth of a second plus one frame, about 0.117 s, but not
    // before the end.
    EXPECT_LE(*slowAt - end, 0.1 + 1.0 / 60.0);
    // The boost's listeners heard its activation and its end.
    EXPECT_EQ(notifications, 2);
    for (const auto& e : log.Entries()) EXPECT_NE(e.level, Engine::LogLevel::Error) << e.text;
}

TEST_F(SpeedBoostMusicTest, ABoostThatRunsWhenTheProfileLoadsStartsFastAndAnExtensionKeepsItFast) {
    // Set before ProfileLoaded(), so the controller meets a boost that is already running.
    Boost().SetEndTS(Engine::WallClock::Now() + 10.0);
    ProfileLoaded();
    EXPECT_EQ(Current(), "fast");
    for (int frame = 0; frame < 5 * 60; ++frame) Step();
    // 5 s in, the boost grows by 60 s: the watch starts again from the new end.
    ASSERT_TRUE(Boost().Activate());
    // This reaches 35 s. The first end was at 10 s, so the music is still fast only if the
    // controller follows the extended end at 70 s.
    for (int frame = 0; frame < 30 * 60; ++frame) Step();
    EXPECT_EQ(Current(), "fast");
    // 36 s more reach 71 s, one second past the extended end.
    for (int frame = 0; frame < 36 * 60; ++frame) Step();
    EXPECT_EQ(Current(), "slow");
}

TEST_F(SpeedBoostMusicTest, WithoutTheBoostRecordOnlyTheMusicSwitchIsBound) {
    // Changed before ProfileLoaded(), because the controller looks for its boost when that message
    // comes. The real record still exists, but under another id.
    music->bonusId = "timeBonuses.none";
    ProfileLoaded();
    EXPECT_EQ(music->TimeBonus(), nullptr);
    EXPECT_EQ(Current(), "(none)");
}

} // namespace
