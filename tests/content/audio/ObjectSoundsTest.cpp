// Object sounds: the sound choices of a scene object (throttle, probability, delay, draws without
// recent repeats), footsteps, and the continuous sounds with their fades.

#include "tests/content/audio/SoundsFixture.h"

#include "content/audio/SoundContinuous.h"
#include "content/audio/SoundContinuousState.h"
#include "content/audio/SoundSettingsContinuous.h"
#include "content/audio/SoundSettingsSimple.h"
#include "content/audio/StepController.h"
#include "core/types/EffectTarget.h"
#include "content/lines/Lines.h"

#include <gtest/gtest.h>

#include <set>

namespace SoundsTest {
namespace {

using Engine::LogLevel;
using Qorv::EffectTarget;
using Qorv::SoundPositioner;

// Tests the sounds that belong to a scene object, in two groups. ObjectSoundsTest puts a recorder
// in place of the sound service, so its tests read which ids were asked for, where and in what
// order, without audio. ContinuousTest uses the real service and checks volumes on the source a
// state holds. Choice builds a sound choice with a repeat offset of 0.25 s unless told otherwise;
// tests that play in quick succession pass 0 to switch that throttle off.
SoundPositioner Choice(EffectTarget target, std::vector<int32_t> ids, float offset = 0.25f, float delay = 0.0f) {
    SoundPositioner choice;
    choice.name = "choice";
    choice.target = target;
    choice.randomSounds = std::move(ids);
    choice.offset = offset;
    choice.delay = delay;
    return choice;
}

class ObjectSoundsTest : public SoundsFixture {
protected:
    // The recorder registers under the Sounds service type, so plays from choices and components
    // end up in its calls. Its result is left unset, so each Play hands back null.
    ObjectSoundsTest() { recorder = Create<SoundsRecorder>("Sounds"); }

    /// Moves the game clock to t (scaled seconds).
    void At(double t) { world.Step(t - world.GetTime().time); }

    /// A sound-settings component on a new object at the position, with the choices.
    Qorv::SoundSettingsSimple* Settings(std::vector<SoundPositioner> choices, glm::vec3 at = glm::vec3(0.0f)) {
        Engine::SceneObject* object = world.CreateObject("Unit");
        // The object stays inactive until the choices are in place, because the component checks
        // them when it loads. Adding it to an active object would let that check run on an empty
        // list.
        object->SetActive(false);
        object->SetPosition(at);
        auto* settings = object->AddComponent<Qorv::SoundSettingsSimple>();
        settings->selectors = std::move(choices);
        object->SetActive(true);
        return settings;
    }

    SoundsRecorder* recorder = nullptr;
};

TEST_F(ObjectSoundsTest, AChoiceAcceptsOnePlayPerOffset) {
    SoundPositioner choice = Choice(EffectTarget::Shot, {5});
    struct Case {
        double at;
        size_t plays;
    };
    // The last accepted play starts at 0: before 0.25 s nothing sounds.
    for (const Case c : {Case{0.1, 0}, Case{1.0, 1}, Case{1.1, 1}, Case{1.3, 2}}) {
        At(c.at);
        choice.Play(glm::vec3(1.0f));
        EXPECT_EQ(recorder->calls.size(), c.plays) << "at " << c.at;
    }
    EXPECT_EQ(recorder->calls.back().position, glm::vec3(1.0f));
    // A choice hands over a position without a keep flag, so its source may go back to the pool.
    EXPECT_FALSE(recorder->calls.back().keep);
}

TEST_F(ObjectSoundsTest, ALostProbabilityDrawStillBlocksTheNextAttempts) {
    SoundPositioner choice = Choice(EffectTarget::Hit, {5});
    choice.probability = 0.5f;
    // With a probability of 0.5 the first draw, 0.9, loses and the second, 0.1, wins.
    QorvPriceTest::ScriptedRandom random({0.9f, 0.1f});
    At(1.0);
    choice.Play({});
    // The lost draw at 1.0 still set the time stamp, so 0.1 s later the attempt is turned away
    // before any draw. At 1.3 the offset has passed and the 0.1 is drawn.
    At(1.1);
    choice.Play({});
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(random.ranges.size(), 1u); // the blocked attempt draws nothing
    At(1.3);
    choice.Play({});
    EXPECT_EQ(recorder->Ids(), (std::vector<int>{5}));
}

TEST_F(ObjectSoundsTest, NoIdRepeatsWithinItsMemory) {
    // A fixed seed makes the 300 draws the same on each run.
    Engine::Random::Seed(7);
    SoundPositioner choice = Choice(EffectTarget::Step, {1, 2, 3, 4}, 0.0f);
    choice.uniqueRandomElementsCount = 3;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        At(1.0 + i);
        choice.Play({});
    }
    const std::vector<int> ids = recorder->Ids();
    ASSERT_EQ(ids.size(), 300u);
    // Each window of three plays in a row must hold three different ids, so the check starts at
    // the third play. For example 1, 2, 3, 1 passes, while 1, 2, 1 fails.
    for (size_t i = 2; i < ids.size(); ++i) {
        EXPECT_EQ((std::set<int>{ids[i - 2], ids[i - 1], ids[i]}).size(), 3u) << "at play " << i;
        seen.insert(ids[i]);
    }
    // Avoiding repeats must not starve an id: all four have to turn up.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(ObjectSoundsTest, AChoiceThatCannotDrawWithoutRepeatsIsRefusedAtLoad) {
    // Three entries but two different ids, 1 and 2, cannot fill a memory of three. Distinct ids
    // count, not the length of the list.
    SoundPositioner tooFew = Choice(EffectTarget::Shot, {1, 1, 2});
    tooFew.uniqueRandomElementsCount = 3;
    SoundPositioner enough = Choice(EffectTarget::Shot, {1, 2, 3});
    enough.uniqueRandomElementsCount = 3;
    SoundPositioner empty = Choice(EffectTarget::Shot, {});
    empty.uniqueRandomElementsCount = 3;
    Qorv::SoundSettingsSimple* settings = Settings({tooFew, enough, empty});
    EXPECT_EQ(Lines(LogLevel::Error), 1u);
    EXPECT_EQ(Lines("[SoundSettingsSimple] Unit: the sound choice 'choice' (selectors[0]) is refused"), 1u);
    EXPECT_TRUE(settings->selectors[0].Refused());
    // Moves past the 0.25 s offset, which is measured from 0 for a choice that has not played yet.
    At(1.0);
    settings->Play(EffectTarget::Shot);
    // Only the satisfiable choice sounds; the empty one plays nothing, without a line.
    ASSERT_EQ(recorder->calls.size(), 1u);
    // Still the one line from loading: neither the refused choice nor the empty one logs when it
    // is asked to play.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(ObjectSoundsTest, PlayAtAPositionWaitsAFramePlayAtTheObjectDoesNot) {
    Qorv::SoundSettingsSimple* settings = Settings(
        {Choice(EffectTarget::Shot, {1}, 0.0f), Choice(EffectTarget::Reloading, {2}, 0.0f, 0.5f)},
        glm::vec3(4.0f, 0.0f, 0.0f));
    At(1.0);
    settings->Play(EffectTarget::Shot);
    ASSERT_EQ(recorder->Ids(), (std::vector<int>{1}));
    EXPECT_EQ(recorder->calls[0].position, glm::vec3(4.0f, 0.0f, 0.0f));

    // The overload with a position plays one frame later, so the call count is unchanged until the
    // next Step. The overload above, without a position, had already played when it returned.
    settings->Play(EffectTarget::Shot, glm::vec3(0.0f, 9.0f, 0.0f));
    EXPECT_EQ(recorder->calls.size(), 1u);
    Step();
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[1].position, glm::vec3(0.0f, 9.0f, 0.0f));

    // A delayed choice plays at the position the object had when it was asked.
    settings->Reaction(Qorv::Message::SoundRequest, {EffectTarget::Reloading});
    // The object moves while the delayed sound is pending, so the position checked below tells the
    // moment of asking from the moment of playing.
    settings->Owner()->SetPosition(glm::vec3(0.0f));
    // The 0.5 s delay is 30 frames. 29 frames are just short of it, and two more carry it past,
    // which leaves a frame of room for rounding.
    Step(29);
    EXPECT_EQ(recorder->calls.size(), 2u);
    Step(2);
    ASSERT_EQ(recorder->Ids(), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(recorder->calls[2].position, glm::vec3(4.0f, 0.0f, 0.0f));
    // No choice has the target Kill, so the request is ignored.
    settings->Play(EffectTarget::Kill);
    EXPECT_EQ(recorder->calls.size(), 3u);
}

TEST_F(ObjectSoundsTest, FootstepsSoundByDistanceWalked) {
    Qorv::SoundSettingsSimple* settings = Settings({Choice(EffectTarget::Step, {9}, 0.0f)});
    auto* steps = settings->Owner()->AddComponent<Qorv::StepController>();
    steps->byMovement = true;
    // Lets the controller start at the object's present position before any distance is walked.
    Step();
    // 2 units in steps of 0.1 a frame: after just over 0.75 and 1.5 units.
    std::vector<int> stepFrames;
    for (int frame = 1; frame <= 20; ++frame) {
        settings->Owner()->SetPosition(glm::vec3(0.1f * static_cast<float>(frame), 0.0f, 0.0f));
        // Comparing the count before and after the frame ties each sound to the frame in which it
        // was heard.
        const size_t before = recorder->calls.size();
        Step();
        if (recorder->calls.size() > before) stepFrames.push_back(frame);
    }
    // A step sounds a frame after the step is taken (it plays at the position it was taken at).
    EXPECT_EQ(stepFrames, (std::vector<int>{9, 17}));
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_NEAR(recorder->calls[0].position.x, 0.8f, 1e-5);

    // By animation event instead: only the event sounds.
    steps->byMovement = false;
    // A jump this long would count as walking, but with byMovement off the distance is ignored.
    settings->Owner()->SetPosition(glm::vec3(5.0f));
    Step();
    EXPECT_EQ(recorder->calls.size(), 2u);
    steps->PlayFootStepAudio();
    Step();
    EXPECT_EQ(recorder->calls.size(), 3u);
}

// The continuous sounds on the real sound service: a state of the value range (0, 1] with a loop.
class ContinuousTest : public SoundsFixture {
protected:
    // The state and the sound are copied into the component, so tests that change them must go
    // through State() or continuous->sounds. The closing Step starts the service and the component
    // before any test body runs.
    ContinuousTest() {
        sounds = MakeSounds({{SoundMixer::Engine}}, {{20, SoundMixer::Engine, "Game/engine"}, {21, SoundMixer::Engine, "Game/merge"}});
        Engine::SceneObject* object = world.CreateObject("Car");
        object->SetPosition(glm::vec3(2.0f, 0.0f, 0.0f));
        continuous = object->AddComponent<Qorv::SoundSettingsContinuous>();
        Qorv::SoundContinuousState state;
        state.name = "idle";
        state.value = Qorv::Clamper(0.0f, 0.0f, 1.0f);
        state.clips = {20};
        Qorv::SoundContinuous sound;
        sound.name = "engine";
        sound.states = {state};
        sound.loop = true;
        continuous->sounds = {sound};
        Step();
    }

    // Refers to the state inside the component, so a change made through it takes effect. The
    // reference would dangle if the sounds were replaced.
    Qorv::SoundContinuousState& State() { return continuous->sounds[0].states[0]; }
    AudioSource* Source() { return State().source.Get(); }

    Qorv::Sounds* sounds = nullptr;
    Qorv::SoundSettingsContinuous* continuous = nullptr;
};

TEST_F(ContinuousTest, AStateFadesInOnItsOwnSourceUnderTheObject) {
    continuous->Play(0.5f, Qorv::SoundContinuousType::None);
    ASSERT_TRUE(State().Played());
    AudioSource* source = Source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Owner()->Parent(), continuous->Owner());
    EXPECT_EQ(source->Owner()->Position(), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    Step(15);
    // The fade-in lasts 0.5 s, 30 frames, so 15 frames give half the volume.
    EXPECT_NEAR(source->Volume(), 0.5f, 1e-4);
    Step(15);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    // The same value again, and another value inside the range, change nothing.
    continuous->Play(0.5f, Qorv::SoundContinuousType::None);
    continuous->Play(0.8f, Qorv::SoundContinuousType::None);
    EXPECT_EQ(Source(), source);
    EXPECT_TRUE(log.Entries().empty());
}

// The fade-out goes down from the volume the source has, whatever it is: v × remaining / fadeOut.
TEST_F(ContinuousTest, AFadeOutFromAPartialVolumeNeverRises) {
    continuous->Play(0.5f, Qorv::SoundContinuousType::None);
    Step(15);
    AudioSource* source = Source();
    ASSERT_NEAR(source->Volume(), 0.5f, 1e-4);
    // 1.5 lies outside (0, 1], which switches the state off. Played() turns false at once, while
    // the source plays on until its fade-out is over.
    continuous->Play(1.5f, Qorv::SoundContinuousType::None);
    EXPECT_FALSE(State().Played());
    float last = source->Volume();
    EXPECT_NEAR(last, 0.5f, 1e-4);
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        // The small margin allows for float rounding. A fade-out that began at full volume would
        // jump from 0.5 up towards 1 and fail here.
        EXPECT_LE(source->Volume(), last + 1e-6f) << "frame " << frame;
        last = source->Volume();
        if (frame == 15) {
            // Halfway through the 0.5 s fade-out: 0.5 × 0.25 / 0.5 = 0.25.
            EXPECT_NEAR(source->Volume(), 0.25f, 1e-4);
        }
    }
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(ContinuousTest, AStateKeepsItsSourceSoThePoolNeverHandsItOn) {
    State().clips = {21}; // 0.25 s, and no loop
    continuous->sounds[0].loop = false;
    continuous->Play(0.5f, Qorv::SoundContinuousType::None);
    AudioSource* own = Source();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->Loop());
    // 120 frames are 2 s, enough for the pool's check once a second to come round after the 0.25 s
    // clip has ended. The source is still not taken back.
    Step(120); // the clip has ended long ago
    EXPECT_EQ(sounds->PoolCount(), 0u);
    EXPECT_NE(sounds->Play(21, {}), own);
    // Coming on again reuses the same source.
    continuous->Play(0.0f, Qorv::SoundContinuousType::None);
    Step(60);
    continuous->Play(0.5f, Qorv::SoundContinuousType::None);
    EXPECT_EQ(Source(), own);
    EXPECT_TRUE(own->IsPlaying());
}

TEST_F(ContinuousTest, AStateWithoutASourceStaysOnWithNothingToFade) {
    // No row has id 99, so the service returns null and the state is on without a source.
    State().clips = {99};
    continuous->Play(0.5f, Qorv::SoundContinuousType::None);
    EXPECT_TRUE(State().Played());
    EXPECT_EQ(Source(), nullptr);
    EXPECT_EQ(Lines("Sound: 99 - not found"), 1u);
    continuous->Play(2.0f, Qorv::SoundContinuousType::None);
    Step(60);
    EXPECT_FALSE(State().Played());
    // Still the one line from the failed play: switching off and fading without a source add
    // nothing to the log.
    EXPECT_EQ(log.Entries().size(), 1u);
}

} // namespace
} // namespace SoundsTest
