/*
 * Runs the SDL audio back end on SDL's dummy driver, so voices, mixer channels and the fallback
 * can be checked on a machine without sound. The fixture selects the back end, writes a
 * half-second clip and hands out sources; the tests play those and move the world's clock with
 * Step, because that clock decides when a voice ends. The back end in use is global state, reached
 * through AudioBackEnd::Current(). The last test builds a small folder tree and asks whether a
 * sound device is in sight, without opening SDL.
 */
#include "tests/engine/audio/AudioFixture.h"

#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackEnd.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using Engine::LogLevel;
using namespace Engine::Audio;

namespace {

class SdlAudioBackEndTest : public AudioTest::AudioTestBase {
protected:
    void SetUp() override {
        // The driver must be named before SelectSdlAudio opens SDL; the 1 replaces a value the
        // environment already holds.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!SelectSdlAudio()) GTEST_SKIP() << "SDL cannot open audio here, not even with the dummy driver";
        // The cast gives the tests the SDL back end's own counters, such as PlayingChannels, and
        // yields null if another kind of back end is current.
        backEnd = dynamic_cast<SdlAudioBackEnd*>(&AudioBackEnd::Current());
        ASSERT_NE(backEnd, nullptr);
        // At 60 steps a second, 0.5 s is 30 steps; the step counts in the tests below depend on
        // this length.
        WriteClip("Sounds/tone.wav", 0.5);
        clip = AudioClip::Load("Sounds/tone");
        ASSERT_NE(clip, nullptr);
    }

    // Play on awake is turned off so that a voice starts when the test calls Play and not before.
    // The source gets a raw pointer to the clip, which the fixture owns.
    AudioSource* MakeSource() {
        auto* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip.get());
        return source;
    }

    // Borrowed from AudioBackEnd::Current(), so it belongs to the back end that SetUp selected and
    // not to one selected later.
    SdlAudioBackEnd* backEnd = nullptr;
    std::unique_ptr<AudioClip> clip;
};

TEST_F(SdlAudioBackEndTest, PlaysAClipAndStopsItWhenTheGameClockSaysItEnded) {
    EXPECT_EQ(backEnd->Driver(), "dummy");
    AudioSource* source = MakeSource();
    source->Play();
    EXPECT_EQ(backEnd->VoiceCount(), 1u);
    EXPECT_EQ(backEnd->PlayingChannels(), 1);
    // 29 steps are 29/60 = 0.483 s, just short of the 0.5 s clip; the single step after them
    // reaches the end.
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(backEnd->VoiceCount(), 0u);
    EXPECT_EQ(backEnd->PlayingChannels(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(SdlAudioBackEndTest, LoopsGainsPitchesAndStops) {
    AudioSource* source = MakeSource();
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    // 120 steps are 2 s, four times the clip's length, so a source that did not loop would have
    // ended long ago.
    Step(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(backEnd->PlayingChannels(), 1);
    // Half volume is 64 of the mixer's 128.
    EXPECT_EQ(backEnd->ChannelVolume(1), 64);
    // A new pitch starts a new voice where the clock is.
    source->SetPitch(2.0f);
    EXPECT_EQ(backEnd->VoiceCount(), 1u);
    // The number 1 answered with the first voice's volume above; now it gives -1, as that voice is
    // gone. The totals stay at one, so the new voice replaced the old one and was not added to it.
    EXPECT_EQ(backEnd->ChannelVolume(1), -1);
    EXPECT_EQ(backEnd->PlayingChannels(), 1);
    source->Pause();
    Step();
    EXPECT_TRUE(source->IsPaused());
    source->UnPause();
    // Stop follows UnPause with no step between, and must still leave neither a voice nor a
    // playing channel.
    source->Stop();
    EXPECT_EQ(backEnd->VoiceCount(), 0u);
    EXPECT_EQ(backEnd->PlayingChannels(), 0);
}

TEST_F(SdlAudioBackEndTest, ManySourcesAtOnceGetAChannelEach) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 20; ++i) {
        sources.push_back(MakeSource());
        sources.back()->Play();
    }
    EXPECT_EQ(backEnd->PlayingChannels(), 20);
    // The sources started together on the same clip, so 30 steps end them all and must give back
    // every channel.
    Step(30);
    EXPECT_EQ(backEnd->VoiceCount(), 0u);
    EXPECT_EQ(backEnd->PlayingChannels(), 0);
}

TEST_F(SdlAudioBackEndTest, SelectingAnotherBackEndRestartsPlayingSourcesOnIt) {
    AudioSource* source = MakeSource();
    source->SetLoop(true);
    source->Play();
    Step(10);
    auto made = std::make_unique<AudioTest::RecordingBackEnd>();
    // Ownership moves into Select on the next line, so the plain pointer is taken first to read
    // the recording afterwards.
    AudioTest::RecordingBackEnd* recording = made.get();
    AudioBackEnd::Select(std::move(made));
    Step();
    ASSERT_EQ(recording->voices.size(), 1u);
    // Ten steps ran before the change and one after it, so the new voice starts 11/60 = 0.183 s
    // into the clip. That is below 0.5 s, so the loop has not wrapped yet.
    EXPECT_NEAR(recording->voices[0].start.offset, 11.0 / 60.0, 1e-9);
    EXPECT_TRUE(recording->voices[0].start.loop);
}

} // namespace

namespace {

// Kept apart from the fixture above, whose SetUp would name the dummy driver before the test could
// name a missing one.
class SdlAudioFallback : public AudioTest::AudioTestBase {};

TEST_F(SdlAudioFallback, WithoutASoundDeviceTheDummyDriverIsTakenWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const bool selected = SelectSdlAudio();
    // SelectSdlAudio itself rewrites the variable when the named driver fails, and the change
    // stays whether or not the dummy driver then opens.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    ASSERT_NE(driver, nullptr);
    EXPECT_STREQ(driver, "dummy");
    if (!selected) {
        // SDL could not open even its dummy driver here: the null back end stays, said once.
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains("Audio: SDL audio could not be opened", LogLevel::Warning));
        EXPECT_EQ(AudioBackEnd::Current().Name(), "null");
        return;
    }
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("Audio: no sound device (", LogLevel::Info));
    EXPECT_TRUE(log.Contains("SDL_AUDIODRIVER=dummy", LogLevel::Info));
    // The static_cast holds because SelectSdlAudio returned true; the other outcome has returned
    // above with the null back end in place.
    EXPECT_EQ(static_cast<SdlAudioBackEnd&>(AudioBackEnd::Current()).Driver(), "dummy");
}

TEST(SoundDevice, OneIsInSightThroughAServerASocketOrAPcmDevice) {
    Engine::TempDataFolder folder;
    namespace fs = std::filesystem;
    const fs::path root = folder.Path();
    fs::create_directories(root / "withPcm");
    // In ALSA's naming, pcmC0D0p is a playback device, while controlC0 below is a mixer control
    // and cannot play sound by itself.
    std::ofstream(root / "withPcm" / "pcmC0D0p").put('x');
    fs::create_directories(root / "controlsOnly");
    std::ofstream(root / "controlsOnly" / "controlC0").put('x');
    fs::create_directories(root / "run" / "pulse");
    std::ofstream(root / "run" / "pulse" / "native").put('x');
    fs::create_directories(root / "emptyRun");
    // These strings must outlive the table, because SoundPlaces is given pointers into them
    // through c_str().
    const std::string run = (root / "run").string(), emptyRun = (root / "emptyRun").string();
    struct Case {
        const char* what;
        SoundPlaces places;
        bool seen;
    };
    // A null pointer means the setting is absent and \"\" that it is present but empty; neither
    // counts as a server. Each positive case offers one place alone, so any one of the three is
    // enough.
    const Case cases[] = {
        {"nothing at all", {nullptr, nullptr, root / "none"}, false},
        {"a device folder without PCM devices", {nullptr, emptyRun.c_str(), root / "controlsOnly"}, false},
        {"an empty server name", {"", emptyRun.c_str(), root / "none"}, false},
        {"a PCM device", {nullptr, nullptr, root / "withPcm"}, true},
        {"a sound server's socket", {nullptr, run.c_str(), root / "none"}, true},
        {"a named sound server", {"unix:/run/sound", nullptr, root / "none"}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundDeviceInSight(c.places), c.seen) << c.what;
}

} // namespace
