// The sound service: rows by id with their repeat interval, the pool of one-shot sources, the
// templates per mixer kind, the mixer settings, the bus requests and the player's sound switch.

#include "tests/content/audio/SoundsFixture.h"

#include "core/contracts/IOptions.h"
#include "core/types/OptionType.h"

#include <gtest/gtest.h>

namespace SoundsTest {
namespace {

using Engine::LogLevel;
using Qorv::Message;
using Qorv::OptionType;

// Tests the real sound service on rows and template sources built in code. Play finds a row by id,
// loads its clip and starts it on a source from the pool set up like the template of the row's
// mixer kind, while a SoundRequest message plays on the template source itself. Further tests
// follow option values into the mixer as decibels and the player's flag into the template volumes.
// Results are read from sources, mixer parameters, the pool count and the log. A Step of 60 frames
// is one second, which is also how often the pool collects finished sources.
constexpr const char* Interface = "Audio/Main.mixer#Interface";

class SoundsServiceTest : public SoundsFixture {};

TEST_F(SoundsServiceTest, ARowWithARepeatIntervalIsThrottledFromItsLastPlay) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI}}, {{12, SoundMixer::UI, "UI/click", 0.5f}, {4, SoundMixer::UI, "UI/click"}});
    // Starts the clock at 10 s, well past the 0.5 s interval, so the first play is not held back.
    world.Step(10.0 - world.GetTime().time);
    struct Case {
        double at;
        bool plays;
    };
    // The skipped call at 10.3 does not renew the stamp of 10.0.
    for (const Case c : {Case{10.0, true}, Case{10.3, false}, Case{10.6, true}, Case{10.9, false}}) {
        world.Step(c.at - world.GetTime().time);
        EXPECT_EQ(sounds->Play(12, {}) != nullptr, c.plays) << "at " << c.at;
        // A row without an interval plays every time.
        EXPECT_NE(sounds->Play(4, {}), nullptr) << "at " << c.at;
    }
    EXPECT_EQ(sounds->Play(99, {}), nullptr);
    EXPECT_EQ(Lines("Sound: 99 - not found"), 1u);
    EXPECT_EQ(sounds->GetClip(99), nullptr);
    EXPECT_EQ(sounds->GetClip(12)->Name(), "click");
    // An unknown id is reported below the Error level when it comes through Play. The same id in a
    // SoundRequest counts as an error.
    EXPECT_EQ(Lines(LogLevel::Error), 0u);
}

TEST_F(SoundsServiceTest, APooledSourceComesBackOnTheFirstSecondlyCheckAfterItEndsAndIsReused) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI, 0.8f, Interface}}, {{1, SoundMixer::UI, "UI/click"}});
    AudioSource* first = sounds->Play(1, {glm::vec3(1.0f, 2.0f, 3.0f)});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    // The pooled object takes the name of the clip it plays.
    EXPECT_EQ(first->Owner()->Name(), "click");
    EXPECT_EQ(first->Owner()->Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(first->Volume(), 0.8f);
    EXPECT_EQ(first->OutputAudioMixerGroup()->Name(), "Interface");
    // A second sound while the first plays takes a new source.
    AudioSource* second = sounds->Play(1, {});
    EXPECT_NE(second, first);
    Step(54); // 0.9 s: both clips (0.5 s) have ended, the check is not due yet
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(sounds->PoolCount(), 0u);
    // Both sources come back in one check, which is why the count goes from 0 to 2.
    Step(6); // 1.0 s
    EXPECT_EQ(sounds->PoolCount(), 2u);
    // Returned sources stay active, in the order they came back; the oldest is handed out first.
    EXPECT_TRUE(first->Owner()->ActiveSelf());
    EXPECT_EQ(sounds->Play(1, {}), first);
    // A play without a position puts the source at the origin, so a reused source does not keep
    // the place of its earlier sound.
    EXPECT_EQ(first->Owner()->Position(), glm::vec3(0.0f));
    EXPECT_EQ(sounds->PoolCount(), 1u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoundsServiceTest, APooledSourceThatASceneLoadTookIsSkipped) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI}}, {{1, SoundMixer::UI, "UI/click"}});
    // A Ref is needed here because it turns null when its object is destroyed; a raw pointer would
    // dangle after ClearScene.
    Engine::Ref<AudioSource> pooled(sounds->Play(1, {}));
    Step(60);
    ASSERT_EQ(sounds->PoolCount(), 1u);
    world.ClearScene();
    EXPECT_FALSE(pooled);
    ASSERT_NE(sounds->SceneObject(), nullptr); // the service survives scene loads
    AudioSource* fresh = sounds->Play(1, {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsPlaying());
    // The dead entry was dropped from the pool while looking for a usable source, so the count is
    // 0 and not 1.
    EXPECT_EQ(sounds->PoolCount(), 0u);
}

TEST_F(SoundsServiceTest, AKeptSourceIsNeverTakenBackAndASourceHandedInIsUsedAsItIs) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI, 0.3f}}, {{1, SoundMixer::UI, "UI/click"}});
    // The bool in the parameters is the keep flag: the caller holds on to this source and the
    // service does not collect it.
    AudioSource* kept = sounds->Play(1, {true});
    ASSERT_NE(kept, nullptr);
    // Four seconds cover several of the pool's checks, and the 0.5 s clip ended before the first.
    Step(240);
    EXPECT_FALSE(kept->IsPlaying());
    EXPECT_EQ(sounds->PoolCount(), 0u);

    // The caller's own source: no template settings are copied onto it.
    auto* own = world.CreateObject("Own")->AddComponent<AudioSource>();
    own->SetPlayOnAwake(false);
    own->SetVolume(0.6f);
    // A source in the parameters is played directly and returned. The template's volume of 0.3
    // would show here if its settings were copied.
    EXPECT_EQ(sounds->Play(1, {own, true}), own);
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_FLOAT_EQ(own->Volume(), 0.6f);
    EXPECT_EQ(own->OutputAudioMixerGroup(), nullptr);
}

TEST_F(SoundsServiceTest, AKindWithoutATemplatePlaysThroughTheTemplateOfKindNone) {
    // The row is of kind Hit and the one template is of kind None, so each play here has to use
    // the fallback.
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::None, 0.4f}}, {{3, SoundMixer::Hit, "Game/merge"}});
    AudioSource* source = sounds->Play(3, {});
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    EXPECT_TRUE(log.Entries().empty());
    // The fallback is traced with the debug lines.
    sounds->debug = true;
    EXPECT_NE(sounds->Play(3, {}), nullptr);
    EXPECT_EQ(Lines("Source with mixer 'Hit' - not found"), 1u);
    EXPECT_EQ(Lines("Source with mixer 'None' - not found!!!"), 0u);
    sounds->debug = false;

    // Without a None template the sound is dropped, and no source leaves the pool for it.
    Step(60);
    // The two plays overlapped, as no time passed between them, so each took a source of its own.
    // Both 0.25 s clips have ended by now.
    ASSERT_EQ(sounds->PoolCount(), 2u);
    Qorv::Sounds* bare = MakeSounds({{SoundMixer::UI}}, {{3, SoundMixer::Hit, "Game/merge"}});
    EXPECT_EQ(bare->Play(3, {}), nullptr);
    // This line is logged although MakeSounds turned the debug trace off; the line about the
    // missing Hit template needs the trace.
    EXPECT_EQ(Lines("Source with mixer 'None' - not found!!!"), 1u);
    EXPECT_EQ(bare->PoolCount(), 0u);
}

TEST_F(SoundsServiceTest, TheTemplateSettingsAreCopiedOntoThePooledSource) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::Effect, 0.5f, "Audio/Main.mixer#Sound"}}, {{5, SoundMixer::Effect, "Game/merge"}});
    // The template is changed after the service has started and before the first play, so the copy
    // must be made at play time. Settings cached at start would miss these values.
    AudioSource& from = *sounds->sources[0].Source();
    from.SetDopplerLevel(0.2f);
    from.SetSpread(30.0f);
    from.SetMaxDistance(40.0f);
    from.SetRolloffMode(Engine::Audio::AudioRolloffMode::Linear);
    const Engine::Audio::AnimationCurve curve{{0.0f, 0.5f, 0.0f, 0.0f}, {1.0f, 0.25f, 0.0f, 0.0f}};
    from.SetCustomCurve(Engine::Audio::AudioSourceCurveType::ReverbZoneMix, curve);
    AudioSource* to = sounds->Play(5, {});
    ASSERT_NE(to, nullptr);
    EXPECT_FLOAT_EQ(to->Volume(), 0.5f);
    // Compares the pointers: both sources feed the very same group, not two of the same name.
    EXPECT_EQ(to->OutputAudioMixerGroup(), from.OutputAudioMixerGroup());
    EXPECT_EQ(to->OutputAudioMixerGroup()->Name(), "Sound");
    EXPECT_FLOAT_EQ(to->DopplerLevel(), 0.2f);
    EXPECT_FLOAT_EQ(to->Spread(), 30.0f);
    EXPECT_FLOAT_EQ(to->MaxDistance(), 40.0f);
    EXPECT_EQ(to->RolloffMode(), Engine::Audio::AudioRolloffMode::Linear);
    EXPECT_EQ(to->GetCustomCurve(Engine::Audio::AudioSourceCurveType::ReverbZoneMix), curve);
}

TEST_F(SoundsServiceTest, AMissingClipPlaysNothingAndIsAskedForAgain) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI}}, {{7, SoundMixer::UI, "UI/none"}});
    EXPECT_EQ(sounds->Play(7, {}), nullptr);
    EXPECT_EQ(sounds->GetClip(7), nullptr);
    // Play and GetClip each logged a line, so the failed lookup was not remembered and the second
    // call tried again.
    EXPECT_EQ(Lines("Clip UI/none did not found!"), 2u);
    EXPECT_EQ(sounds->PoolCount(), 0u);
    // Once the clip exists the next Play finds it, without restarting the service.
    WriteClip("Sounds/UI/none.wav", 0.1);
    EXPECT_NE(sounds->Play(7, {}), nullptr);
}

TEST_F(SoundsServiceTest, TheDebugTraceNamesTheRow) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI}}, {{1, SoundMixer::UI, "UI/click"}});
    sounds->debug = true;
    sounds->Play(1, {});
    ASSERT_EQ(log.Entries().size(), 1u);
    // The name in the trace is the row's resource, which MakeSounds builds as "sound " and the id.
    EXPECT_EQ(log.Entries()[0].text, "Play Sound: sound 1");
}

// Volumes are 0..1 at the mixer: 10 × ln(v) dB down to the mixer's silence (-80 dB) at 0, never
// above 0 dB.
TEST_F(SoundsServiceTest, AVolumeOptionIsWrittenIntoTheMixerInDecibels) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI}}, {});
    Qorv::MixerSetting music;
    music.parameter = OptionType::MusicSound;
    // The part after # names a group inside the mixer asset; the common setting below gives the
    // asset alone.
    music.mixers = {"Audio/Main.mixer#Music"};
    Qorv::MixerSetting common;
    common.parameter = OptionType::CommonSound;
    common.mixers = {"Audio/Main.mixer"};
    // The settings are assigned after the service has started, so a later OptionChanged has to
    // read them when it arrives.
    sounds->settings = {music, common};
    struct Case {
        float value;
        float decibels;
    };
    // Worked values: 10 × ln(0.5) = -6.93 and 10 × ln(0.01) = -46.05. For 0.0002 the result would
    // be about -85.2, which is held at -80, and for 2.0 about +6.9, held at 0. Zero and negative
    // volumes have no usable logarithm and go to -80.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.5f, -6.931472f}, Case{0.01f, -46.051702f}, Case{0.0f, -80.0f},
                         Case{0.0002f, -80.0f}, Case{2.0f, 0.0f}, Case{-1.0f, -80.0f}}) {
        sounds->Reaction(Message::OptionChanged, {OptionType::MusicSound, c.value});
        EXPECT_NEAR(Level("MusicSound"), c.decibels, 1e-4) << c.value;
        EXPECT_NEAR(Level("CommonSound"), 0.0f, 1e-6) << "only the settings of the option are written";
    }
    // An int is not a float: the option's value is missing and reads 0.
    sounds->Reaction(Message::OptionChanged, {OptionType::CommonSound, 1});
    EXPECT_NEAR(Level("CommonSound"), -80.0f, 1e-6);
    EXPECT_EQ(Lines(LogLevel::Error), 0u);
}

// What the player hears: each step down the volume slider is quieter than the one above it, and
// the bottom of it is silence.
TEST_F(SoundsServiceTest, TheHeardLevelFallsWithTheVolumeToSilence) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI}}, {});
    Qorv::MixerSetting music;
    music.parameter = OptionType::MusicSound;
    music.mixers = {"Audio/Main.mixer#Music"};
    sounds->settings = {music};
    Engine::Audio::AudioMixerGroup* group = Engine::Audio::AudioSystem::Of(world).Group("Audio/Main.mixer#Music");
    ASSERT_NE(group, nullptr);
    // Starts above any gain expected at 100 %, so the first comparison passes.
    double above = 2.0;
    // Counting whole percents avoids the drift of a float counter and ends at exactly 0. The -80
    // dB floor is reached near a volume of 0.0003, below 1 %, so no two steps share a level.
    for (int percent = 100; percent >= 0; --percent) {
        sounds->Reaction(Message::OptionChanged, {OptionType::MusicSound, percent / 100.0f});
        const double gain = group->ChainGain();
        EXPECT_LT(gain, above) << percent << " %";
        above = gain;
    }
    // The bottom level has to count as true silence. -80 dB taken as a plain ratio would leave a
    // gain of 0.0001, not 0.
    EXPECT_EQ(above, 0.0) << "0 % is silent";
}

// An options service with its values in a map. A test fills the map before the sound service
// starts and can send events through it as the real one would.
class OptionsService : public Qorv::StaticBehaviour, public Qorv::IOptions {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Options; }
    void RequestOptions(Qorv::OptionsGroupType) override {}
    float GetValue(OptionType type) const override {
        auto it = values.find(type);
        // An option without a value reads 0, which as a volume means silence, so a test must store
        // a value for each setting it gives the sound service.
        return it == values.end() ? 0.0f : it->second;
    }
    std::map<OptionType, float> values;
};

TEST_F(SoundsServiceTest, TheStoredVolumesReachTheMixerWhenTheServiceStarts) {
    auto* options = Create<OptionsService>("Options");
    options->values = {{OptionType::MusicSound, 0.5f}, {OptionType::InterfaceSound, 1.5f}};
    // Built by hand instead of with MakeSounds, which steps a frame before it returns. The
    // settings must be in place before that first Step, when the stored volumes are written to the
    // mixer.
    auto* sounds = Create<Qorv::Sounds>("Sounds");
    sounds->debug = false;
    Qorv::MixerSetting music;
    music.parameter = OptionType::MusicSound;
    music.mixers = {"Audio/Main.mixer#Music"};
    Qorv::MixerSetting interface;
    interface.parameter = OptionType::InterfaceSound;
    interface.mixers = {Interface};
    sounds->settings = {music, interface};
    Step();
    EXPECT_NEAR(Level("MusicSound"), -6.931472f, 1e-4);
    // The stored 1.5 would be about +4.1 dB and is held at 0 dB.
    EXPECT_NEAR(Level("InterfaceSound"), 0.0f, 1e-6);
    // It listens to the options service.
    options->Event(Message::OptionChanged, {OptionType::MusicSound, 1.0f});
    EXPECT_NEAR(Level("MusicSound"), 0.0f, 1e-6);
}

TEST_F(SoundsServiceTest, WithoutAnOptionsServiceTheMixerKeepsItsDesignerLevels) {
    // A level that no option value in these tests produces, so finding it afterwards shows that
    // the start wrote nothing. A default of 0 for the missing option would have pulled it down to
    // -80.
    ASSERT_TRUE(Engine::Audio::AudioSystem::Of(world).Mixer("Audio/Main.mixer")->SetFloat("MusicSound", -3.0f));
    auto* sounds = Create<Qorv::Sounds>("Sounds");
    Qorv::MixerSetting music;
    music.parameter = OptionType::MusicSound;
    music.mixers = {"Audio/Main.mixer#Music"};
    sounds->settings = {music};
    Step();
    EXPECT_FLOAT_EQ(Level("MusicSound"), -3.0f);
}

TEST_F(SoundsServiceTest, ASoundRequestPlaysOnTheTemplateSourceOrStopsIt) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI}}, {{12, SoundMixer::UI, "UI/click", 10.0f}, {3, SoundMixer::Hit, "Game/merge"}});
    AudioSource& ui = *sounds->sources[0].Source();
    // Looping is switched on first so that the check below proves the request turns it off.
    ui.SetLoop(true);
    // Both rounds run without any time passing, so the 10 s interval of row 12 would block the
    // second one if requests obeyed it.
    for (int round = 0; round < 2; ++round) {
        // The repeat interval does not apply to requests.
        sounds->Reaction(Message::SoundRequest, {12});
        EXPECT_TRUE(ui.IsPlaying());
        EXPECT_FALSE(ui.Loop());
        EXPECT_EQ(ui.Clip()->Name(), "click");
        // A second parameter of true stops the sound on the template source.
        sounds->Reaction(Message::SoundRequest, {12, true});
        EXPECT_FALSE(ui.IsPlaying());
    }
    EXPECT_EQ(sounds->PoolCount(), 0u);
    // An id of -1 means no sound and is passed over without a log line, unlike the unknown id 99.
    sounds->Reaction(Message::SoundRequest, {-1});
    EXPECT_TRUE(log.Entries().empty());
    sounds->Reaction(Message::SoundRequest, {99});
    EXPECT_EQ(Lines("Sound: 99 - not found"), 1u);
    // No fallback to kind None for requests.
    sounds->Reaction(Message::SoundRequest, {3});
    EXPECT_EQ(Lines("Source with mixer 'Hit' - not found"), 1u);
    // The two errors are the unknown id and the kind without a template.
    EXPECT_EQ(Lines(LogLevel::Error), 2u);
}

TEST_F(SoundsServiceTest, TheSoundSwitchSilencesTheSoundsStartedWhileItIsOff) {
    Qorv::DataBool* flag = Flag("bools.settings.sound", false);
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI, 0.7f}, {SoundMixer::Effect, 0.9f}},
                                      {{1, SoundMixer::UI, "UI/click"}, {2, SoundMixer::Effect, "Game/engine"}});
    // Before the profile has loaded the designer volumes hold.
    EXPECT_FLOAT_EQ(sounds->Play(1, {})->Volume(), 0.7f);
    ProfileLoaded();
    EXPECT_EQ(sounds->SoundSwitch(), flag);
    AudioSource* silent = sounds->Play(2, {});
    // With the switch off a sound still starts and runs, just at volume 0, so callers get a source
    // either way.
    EXPECT_FLOAT_EQ(silent->Volume(), 0.0f);
    EXPECT_TRUE(silent->IsPlaying());
    flag->Set(true);
    // Switching on sets the templates to 1 and does not bring back the designer volumes of 0.7 and
    // 0.9.
    EXPECT_FLOAT_EQ(sounds->Play(1, {})->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(sounds->Play(2, {})->Volume(), 1.0f);
    // A sound that already plays keeps its volume.
    EXPECT_FLOAT_EQ(silent->Volume(), 0.0f);
    flag->Set(false);
    EXPECT_FLOAT_EQ(sounds->Play(1, {})->Volume(), 0.0f);
}

TEST_F(SoundsServiceTest, WithoutTheSwitchRecordTheDesignerVolumesHold) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI, 0.7f}}, {{1, SoundMixer::UI, "UI/click"}});
    // No flag record was added, so the switch stays null after loading and the template keeps its
    // 0.7.
    ProfileLoaded();
    EXPECT_EQ(sounds->SoundSwitch(), nullptr);
    EXPECT_FLOAT_EQ(sounds->Play(1, {})->Volume(), 0.7f);
}

TEST_F(SoundsServiceTest, TheServiceRegistersItselfAndLeavesWhenDestroyed) {
    Qorv::Sounds* sounds = MakeSounds({{SoundMixer::UI}}, {{1, SoundMixer::UI, "UI/click"}});
    EXPECT_EQ(Qorv::ExtensionsBase::Instance<Qorv::ISounds>(Qorv::StaticType::Sounds), sounds);
    EXPECT_TRUE(sounds->Owner()->SurvivesSceneLoad());
    EXPECT_EQ(sounds->Description(), "[Sounds] Sounds");
    EXPECT_EQ(profile->Subscribers(), (std::vector<Qorv::ISubscriber*>{sounds}));
    // A clip played through the service's own clip entry goes back to the pool too.
    auto* clip = static_cast<Qorv::ISounds*>(sounds)->GetClip(1);
    // This overload takes a clip instead of a row id, so the mixer kind has to come with the
    // parameters to find the template.
    AudioSource* source = sounds->Play(clip, {SoundMixer::UI, glm::vec3(0.0f, 1.0f, 0.0f)});
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Owner()->Position(), glm::vec3(0.0f, 1.0f, 0.0f));
    Step(60);
    EXPECT_EQ(sounds->PoolCount(), 1u);
    // Destroying the owner must clear both the registry entry and the profile subscription;
    // otherwise each would keep a pointer to a dead service. The sounds pointer is not used after
    // this.
    world.DestroyImmediate(sounds->Owner());
    EXPECT_EQ(Qorv::ExtensionsBase::Instance(Qorv::StaticType::Sounds), nullptr);
    EXPECT_TRUE(profile->Subscribers().empty());
}

} // namespace
} // namespace SoundsTest
