// The music service: placements with their fades, the music switch and the page variant.

#include "tests/content/audio/SoundsFixture.h"

#include "content/audio/MusicController.h"
#include "content/audio/MusicControllerSetPage.h"
#include "core/types/Page.h"
#include "core/routines/Routines.h"
#include "content/lines/Lines.h"

#include <gtest/gtest.h>

#include <optional>

namespace SoundsTest {
namespace {

using Engine::LogLevel;
using Qorv::MusicController;
using Qorv::MusicControllerSetPage;
using Qorv::Page;

// Tests the music service through Play calls, player flags and page messages, reading the results
// from its audio sources. The constructor sets up the services the music needs, and MakeMusic then
// builds the music with one child source for each placement and starts it. Time moves by Step in
// frames of 1/60 s, so fades are checked as volumes after a known number of frames. Clips come
// from the sound rows 30 to 33 by id, so the sound service has to exist before a placement plays.
class MusicTest : public SoundsFixture {
protected:
    MusicTest() {
        Create<Qorv::Routines>("Routines");
        ui = Create<QorvTest::TestService>("UI", Qorv::StaticType::UI);
        // Row 33 points at a path for which the fixture writes no clip, which gives the tests a
        // known row whose clip cannot be loaded.
        MakeSounds({{SoundMixer::Music}}, {{30, SoundMixer::Music, "Music/menu"},
                                           {31, SoundMixer::Music, "Music/fast"},
                                           {32, SoundMixer::Music, "Music/slow"},
                                           {33, SoundMixer::Music, "Music/none"}});
    }

    /// A music service of type T with the placements "menu", "fast", "slow" and "broken" (a clip
    /// that does not exist), each on a source of its own, started.
    template <class T = MusicController>
    T* MakeMusic() {
        auto* music = Create<T>("Music");
        // The ids run in step with the placement list: menu 30, fast 31, slow 32, broken 33.
        // Reordering either this list or the rows in the constructor would give a placement the
        // wrong clip.
        int id = 30;
        for (const char* placement : {"menu", "fast", "slow", "broken"}) {
            Qorv::MusicSetting setting;
            setting.placement = placement;
            setting.sounds = {id++};
            // A child object for each source lets the music switch deactivate the placements while
            // the service's own object stays active.
            Engine::SceneObject* object = world.CreateObject(placement, music->Owner());
            setting.source.Reset(object->AddComponent<AudioSource>());
            music->settings.push_back(setting);
        }
        // The settings are filled in before this first frame, so the service starts with its
        // placements in place.
        Step();
        return music;
    }

    // Gives null for a placement without a setting. The tests dereference the result directly, so
    // they must pass one of the names from MakeMusic.
    static AudioSource* Source(MusicController* music, const std::string& placement) {
        for (const Qorv::MusicSetting& setting : music->settings)
            if (setting.Placement() == placement) return setting.Source();
        return nullptr;
    }
    static std::string Current(MusicController* music) {
        return music->Current() ? music->Current()->Placement() : std::string("(none)");
    }

    QorvTest::TestService* ui = nullptr;
};

TEST_F(MusicTest, AStartedPlacementFadesInAndPlayingItAgainChangesNothing) {
    MusicController* music = MakeMusic();
    EXPECT_EQ(Current(music), "(none)");
    music->Play("menu");
    AudioSource* menu = Source(music, "menu");
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_EQ(menu->Clip()->Name(), "menu");
    // 40 frames are about 0.67 s, longer than the 0.5 s fade-in, so the volume has reached 1.
    Step(40);
    EXPECT_FLOAT_EQ(menu->Volume(), 1.0f);
    const double position = menu->Time();
    music->Play("menu");
    // An unchanged clip position shows that the second Play did not restart the clip.
    EXPECT_DOUBLE_EQ(menu->Time(), position);
    EXPECT_FLOAT_EQ(menu->Volume(), 1.0f);
    EXPECT_EQ(Current(music), "menu");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MusicTest, TheNextPlacementFadesInWhileThePreviousOneFadesOut) {
    MusicController* music = MakeMusic();
    music->Play("menu");
    Step(60);
    AudioSource* menu = Source(music, "menu");
    AudioSource* fast = Source(music, "fast");
    music->Play("fast");
    EXPECT_EQ(Current(music), "fast");
    // Both fades take their first step at once: the menu from 1, the fast placement from 0.
    EXPECT_NEAR(menu->Volume(), 1.0f - 1.0f / 120.0f, 1e-5);
    // One frame of the 0.5 s fade-in is (1/60) / 0.5 = 1/30. The menu's 1/120 above is the same
    // frame taken from a 2 s fade-out.
    EXPECT_NEAR(fast->Volume(), 1.0f / 30.0f, 1e-5);
    // Each optional keeps the first frame at which its event is seen. The loop runs 150 frames,
    // 2.5 s, to go past the end of the 2 s fade-out.
    std::optional<double> menuSilent, fastFull, menuStopped;
    for (int frame = 1; frame <= 150; ++frame) {
        Step();
        const double elapsed = frame / 60.0;
        if (!menuSilent && menu->Volume() == 0.0f) menuSilent = elapsed;
        if (!fastFull && fast->Volume() == 1.0f) fastFull = elapsed;
        if (!menuStopped && !menu->IsPlaying()) menuStopped = elapsed;
    }
    // 1 - 1/e of each fade: about 1.26 s of 2 s and 0.32 s of 0.5 s.
    ASSERT_TRUE(menuSilent && fastFull && menuStopped);
    // Steps of frame time divided by remaining time add up to 1 once the remaining time is down to
    // 1/e of the fade, which puts silence at 2 × (1 - 1/e) = 1.26 s.
    EXPECT_NEAR(*menuSilent, 1.26, 0.03);
    EXPECT_NEAR(*fastFull, 0.32, 0.03);
    // The source stops when the full 2 s are over, not when it falls silent at about 1.26 s. The
    // tolerance is one and a half frames.
    EXPECT_NEAR(*menuStopped, 2.0, 1.5 / 60.0);
    EXPECT_TRUE(fast->IsPlaying());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MusicTest, UnknownPlacementsAndMissingClipsChangeNothing) {
    MusicController* music = MakeMusic();
    music->Play("menu");
    music->Play("battle");
    EXPECT_EQ(Lines("placement 'battle' was not found"), 1u);
    EXPECT_EQ(Current(music), "menu");
    // The clip is looked up after the placement is made current.
    music->Play("broken");
    EXPECT_EQ(Lines("clip '33' was not found!"), 1u);
    EXPECT_FALSE(Source(music, "broken")->IsPlaying());
}

TEST_F(MusicTest, TheMusicSwitchDeactivatesThePlacementSources) {
    Flag("bools.settings.sound", true);
    Qorv::DataBool* flag = Flag("bools.settings.music", false);
    MusicController* music = MakeMusic();
    // The service has its switch once the profile has loaded, so the flag must be added before
    // this call.
    ProfileLoaded();
    EXPECT_EQ(music->MusicSwitch(), flag);
    for (const char* placement : {"menu", "fast", "slow", "broken"})
        EXPECT_FALSE(Source(music, placement)->Owner()->ActiveSelf()) << placement;
    music->Play("menu");
    AudioSource* menu = Source(music, "menu");
    EXPECT_FALSE(menu->IsPlaying());
    Step(60);
    // The placement asked for while the switch was off starts now. It is at full volume at once, a
    // second after Play, instead of fading in from 0.
    flag->Set(true);
    EXPECT_TRUE(menu->Owner()->ActiveSelf());
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_EQ(menu->Clip()->Name(), "menu");
    EXPECT_FLOAT_EQ(menu->Volume(), 1.0f);
    EXPECT_FALSE(Source(music, "fast")->IsPlaying()); // it has no clip yet
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MusicTest, ThePageVariantFollowsThePagesThatHaveARow) {
    auto* music = MakeMusic<MusicControllerSetPage>();
    music->settingsPages = {{Page::Base, "menu"}, {Page::Shop, "slow"}, {Page::Shop, "fast"}};
    // Settings has no row in settingsPages, so the message selects nothing. At the end of the test
    // the same page leaves "fast" current.
    ui->Event(Qorv::Message::SetPage, {Page::Settings});
    EXPECT_EQ(Current(music), "(none)");
    ui->Event(Qorv::Message::SetPage, {Page::Base});
    EXPECT_EQ(Current(music), "menu");
    Step(60);
    const double position = Source(music, "menu")->Time();
    ui->Event(Qorv::Message::SetPage, {Page::Base});
    EXPECT_DOUBLE_EQ(Source(music, "menu")->Time(), position);
    // A later row of one page replaces an earlier one.
    ui->Event(Qorv::Message::SetPage, {Page::Shop});
    EXPECT_EQ(Current(music), "fast");
    ui->Event(Qorv::Message::SetPage, {Page::Settings});
    EXPECT_EQ(Current(music), "fast");
}

TEST_F(MusicTest, TheServiceRegistersAndLeavesBothServicesWhenDestroyed) {
    MusicController* music = MakeMusic();
    EXPECT_EQ(Qorv::ExtensionsBase::Instance<Qorv::IMusic>(Qorv::StaticType::Music), music);
    // The sound service comes first because it was created and started before the music.
    EXPECT_EQ(profile->Subscribers(), (std::vector<Qorv::ISubscriber*>{Qorv::ExtensionsBase::Instance<Qorv::ISounds>(Qorv::StaticType::Sounds), music}));
    world.DestroyImmediate(music->Owner());
    EXPECT_EQ(Qorv::ExtensionsBase::Instance(Qorv::StaticType::Music), nullptr);
    EXPECT_EQ(profile->Subscribers().size(), 1u);
    EXPECT_TRUE(ui->Subscribers().size() == 1u); // the sound service
}

} // namespace
} // namespace SoundsTest
