/*
 * Checks a source's playback state against the game clock and against the voices it starts, pauses
 * and stops in a recording back end. Nothing is heard and no real time passes: tests call Play or
 * activate an object, step the world by 1/60 s frames, then compare the source with the recorded
 * voices. The later tests cover lifetime, held ranges, and sources filled from data files,
 * including references that lead nowhere.
 */
#include "tests/engine/audio/AudioFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include <memory>

using Engine::LogLevel;
using Engine::SceneObject;
using namespace Engine::Audio;

namespace {

class AudioSourceTest : public AudioTest::AudioTestBase {
protected:
    // The back end is selected before a test can make a source, so every voice of the test is
    // recorded. AudioBackEnd owns it from then on, and the base destructor deselects it.
    AudioSourceTest() {
        auto made = std::make_unique<AudioTest::RecordingBackEnd>();
        backEnd = made.get();
        AudioBackEnd::Select(std::move(made));
        // Half a second: 30 frames of 1/60 s.
        clip = AudioClip::Create("half", 22050, 1, std::vector<int16_t>(11025, 0));
    }

    // Play on awake is off unless asked for, so the test itself decides on which frame playback
    // starts.
    AudioSource* MakeSource(bool playOnAwake = false) {
        SceneObject* object = world.CreateObject("Speaker");
        auto* source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(clip.get());
        return source;
    }

    AudioTest::RecordingBackEnd* backEnd = nullptr;
    // Destroyed before the base's world, so sources may outlive the clip they point to;
    // AClipThatGoesAwayStopsTheSource covers that case.
    std::unique_ptr<AudioClip> clip;
};

struct ClockCase {
    const char* label;
    float pitch;
    bool loop;
    // Frames after Play at which the source still plays, and at which it no longer does (0: never).
    int stillPlaying;
    int stopped;
};

TEST_F(AudioSourceTest, PlaybackEndsOnTheGameClock) {
    // A source ends once frames * pitch / 60 reaches the clip's 0.5 s: 15 frames at pitch 2 or 60
    // frames at pitch 0.5. Checking one frame before and then the frame itself pins the end
    // exactly.
    const ClockCase cases[] = {
        {"pitch 1 ends at the clip's length", 1.0f, false, 29, 30},
        {"pitch 2 ends at half of it", 2.0f, false, 14, 15},
        {"pitch 0.5 at twice it", 0.5f, false, 59, 60},
        {"a loop keeps playing", 1.0f, true, 600, 0},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.label);
        AudioSource* source = MakeSource();
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        Step(c.stillPlaying);
        EXPECT_TRUE(source->IsPlaying());
        if (c.stopped) {
            Step(c.stopped - c.stillPlaying);
            EXPECT_FALSE(source->IsPlaying());
            EXPECT_EQ(source->Time(), 0.0);
        }
        // Ends the looping case too, whose voice would otherwise still count as live after the
        // loop.
        world.DestroyImmediate(source->Owner());
    }
    EXPECT_EQ(backEnd->Live(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(AudioSourceTest, TimeFollowsUnscaledTimeAndALoopWraps) {
    AudioSource* source = MakeSource();
    source->SetLoop(true);
    // With a time scale of 0 scaled time stands still, so any progress below must come from
    // unscaled time.
    world.SetTimeScale(0.0);
    source->Play();
    Step(12);
    EXPECT_NEAR(source->Time(), 0.2, 1e-9);
    // 42 frames are 0.7 s in all; less one round of 0.5 s, the position is 0.2 s again.
    Step(30);
    EXPECT_NEAR(source->Time(), 0.2, 1e-9);
    EXPECT_TRUE(source->IsPlaying());
    // The voice was started once, looping: the back end loops it by itself.
    ASSERT_EQ(backEnd->voices.size(), 1u);
    EXPECT_TRUE(backEnd->voices[0].start.loop);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* source = MakeSource();
    source->Play();
    Step(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Far longer than the clip, so a clock that ran on during the pause would have finished it.
    Step(100);
    EXPECT_NEAR(source->Time(), 10.0 / 60.0, 1e-9);
    EXPECT_TRUE(backEnd->voices.back().paused);
    source->UnPause();
    EXPECT_FALSE(backEnd->voices.back().paused);
    // 10 frames before the pause and 19 after it make 29, one short of the clip's 30; the next
    // step ends it.
    Step(19);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(backEnd->Live(), 0u);
}

TEST_F(AudioSourceTest, LoopSetRightAfterPlayRestartsTheVoiceLoopingFromTheStart) {
    AudioSource* source = MakeSource();
    source->Play();
    // The first voice was started without looping, and the back end learns of looping from the
    // VoiceStart. The source therefore has to stop that voice and start another, which must be in
    // place after the next step.
    source->SetLoop(true);
    Step();
    ASSERT_EQ(backEnd->voices.size(), 2u);
    EXPECT_TRUE(backEnd->voices[0].stopped);
    EXPECT_TRUE(backEnd->voices[1].start.loop);
    EXPECT_EQ(backEnd->voices[1].start.offset, 0.0);
    // Well past the clip's 30 frames. The count stays at two because the new voice loops by itself
    // and is not started again each round.
    Step(100);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(backEnd->voices.size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryActivationAndDeactivationStops) {
    SceneObject* object = world.CreateObject("Music");
    // Inactive before the component is added, so the clip and the loop flag are set by the time
    // the first activation starts playback.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    Step(10);
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(backEnd->Live(), 0u);
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    // Ten frames had been played before the deactivation. A new activation starts from the
    // beginning, unlike UnPause, which goes on from where it was.
    EXPECT_EQ(source->Time(), 0.0);
    // Without the option it stays silent.
    object->SetActive(false);
    source->SetPlayOnAwake(false);
    object->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesNothingBehind) {
    AudioSource* source = MakeSource();
    source->SetLoop(true);
    source->Play();
    AudioSystem& system = AudioSystem::Of(world);
    EXPECT_EQ(system.PlayingCount(), 1u);
    // A handle that must turn false with its object; the plain source pointer may not be used
    // after the step.
    Engine::Ref<AudioSource> handle(source);
    world.Destroy(source->Owner());
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(system.PlayingCount(), 0u);
    EXPECT_EQ(backEnd->Live(), 0u);
}

TEST_F(AudioSourceTest, AClipThatGoesAwayStopsTheSource) {
    AudioSource* source = MakeSource();
    source->SetLoop(true);
    source->Play();
    // The test owns the clip, so this destroys it. No step follows: the source must report the
    // loss at once, and its voice must be stopped by the time of the last check.
    clip.reset();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_EQ(backEnd->Live(), 0u);
}

TEST_F(AudioSourceTest, PlayWithoutAClipOrWhileInactiveWarnsAndDoesNothing) {
    SceneObject* object = world.CreateObject("Quiet");
    auto* source = object->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("AudioSource 'Quiet': Play without a clip", LogLevel::Warning));
    source->SetClip(clip.get());
    // The clip is set by now, so the second refusal can only come from the disabled component.
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("cannot play while it is not active and enabled", LogLevel::Warning));
    EXPECT_TRUE(backEnd->voices.empty());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreHeldToTheirRanges) {
    AudioSource* source = MakeSource();
    // Volume is held to 0..1 and pitch to 0..3. Values outside move to the nearer end, so a pitch
    // of -2 becomes 0 and does not play backwards.
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetPitch(10.0f);
    EXPECT_EQ(source->Pitch(), 3.0f);
    source->SetPitch(-2.0f);
    EXPECT_EQ(source->Pitch(), 0.0f);
}

TEST_F(AudioSourceTest, ASourceFromADataFileLoadsItsClipAndGroupAndPlaysOnAwake) {
    // Done before the scene is loaded, because the file names the component only by its type text.
    // The mixer and the WAV must also be in place by then, as the source plays as soon as it is
    // loaded.
    RegisterAudioComponents();
    CopyShippedMixer();
    WriteClip("Sounds/Music/theme.wav", 1.0);
    WriteAsset("scenes/Speaker.json", R"({"name": "Speaker", "objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "Sounds/Music/theme",
          "outputAudioMixerGroup": "Audio/Main.mixer#Music", "loop": true, "volume": 0.5,
          "rolloffMode": 1, "maxDistance": 40.0,
          "customRolloffCurve": {"keys": [{"time": 0.0, "value": 1.0}, {"time": 40.0, "value": 0.0}]}}]}]})");
    auto roots = Engine::SceneLoader::LoadScene(world, "scenes/Speaker.json");
    ASSERT_EQ(roots.size(), 1u);
    auto* source = roots[0]->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "theme");
    EXPECT_DOUBLE_EQ(source->Clip()->Length(), 1.0);
    ASSERT_NE(source->OutputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->OutputAudioMixerGroup()->Name(), "Music");
    EXPECT_EQ(source->RolloffMode(), AudioRolloffMode::Linear);
    EXPECT_EQ(source->MaxDistance(), 40.0f);
    EXPECT_EQ(source->GetCustomCurve(AudioSourceCurveType::CustomRolloff).keys.size(), 2u);
    // Only the source's own volume of 0.5 counts, as the Master and Music groups add no change.
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.5f);
    // 120 frames are 2 s, twice the clip's length, so only the loop flag from the file keeps it
    // playing.
    Step(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);

    // The fields write back as they were read.
    Engine::ValueDict written = Engine::WriteFields(*source);
    EXPECT_EQ(*written.Find("clip")->AsText(), "Sounds/Music/theme");
    EXPECT_EQ(*written.Find("outputAudioMixerGroup")->AsText(), "Audio/Main.mixer#Music");
}

TEST_F(AudioSourceTest, UnknownClipOrGroupInADataFileIsReportedOnce) {
    CopyShippedMixer();
    SceneObject* object = world.CreateObject("Broken");
    // Kept inactive while the fields are read, so that activation is the first moment at which the
    // source tries to play.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    Engine::ValueDict fields{{"clip", Engine::Value("Sounds/none")},
                             {"outputAudioMixerGroup", Engine::Value("Audio/Main.mixer#Nope")}};
    Engine::ReadFields(*source, fields);
    object->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_EQ(source->OutputAudioMixerGroup(), nullptr);
    // With no group found, the gain falls back to the source's own volume, which is 1 here.
    EXPECT_EQ(source->EffectiveGain(), 1.0f);
    // The mixer's complaint about the group is an Error, so it is not one of these two warnings.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("AudioSource 'Broken': no clip 'Sounds/none'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("mixer 'Audio/Main.mixer' has no group 'Nope'", LogLevel::Error));
}

} // namespace
