/*
 * Checks mixer files, the volumes their exposed parameters control, and the way those volumes
 * reach a source's gain. Most tests fetch the shipped mixer through the world's AudioSystem,
 * change decibels by parameter name, and read the result from a group, a source or the recording
 * back end. The last test loads broken files directly and pins down which faults drop a single
 * entry and which refuse the whole mixer.
 */
#include "tests/engine/audio/AudioFixture.h"

#include "engine/SceneObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include <memory>

using Engine::LogLevel;
using namespace Engine::Audio;

namespace {

class AudioMixerTest : public AudioTest::AudioTestBase {
protected:
    // The base constructor has already switched the asset root to the temporary folder, so the
    // copy is in place before a test first asks for the mixer.
    AudioMixerTest() { CopyShippedMixer(); }
    // Asks the world's AudioSystem instead of loading a mixer of its own, so a volume set through
    // the result also acts on sources routed to that system's groups.
    AudioMixer& Main() {
        AudioMixer* mixer = AudioSystem::Of(world).Mixer("Audio/Main.mixer");
        EXPECT_NE(mixer, nullptr);
        return *mixer;
    }
};

TEST_F(AudioMixerTest, TheShippedMixerHasItsGroupsAndParameters) {
    AudioMixer& mixer = Main();
    EXPECT_EQ(mixer.Name(), "Main");
    EXPECT_EQ(mixer.Master().Name(), "Master");
    std::vector<std::string> names;
    for (AudioMixerGroup* g : mixer.Groups()) {
        names.push_back(g->Name());
        // The Master is the root of the chain, so only the other groups are held to having it as
        // parent.
        if (g != &mixer.Master()) {
            EXPECT_EQ(g->Parent(), &mixer.Master());
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Master", "Music", "Sound", "Interface"}));
    EXPECT_EQ(mixer.ExposedParameters(), (std::vector<std::string>{"MusicSound", "CommonSound", "InterfaceSound",
                                                                   "BattleSound", "SpeechSound"}));
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(AudioMixerTest, ExposedParametersSetAndGetTheirGroupsVolume) {
    AudioMixer& mixer = Main();
    struct Case {
        const char* parameter;
        const char* group;
        float decibels;
    };
    // The order matters: BattleSound and SpeechSound both drive the Sound group, and SpeechSound
    // comes last with 0 dB. The check after the loop relies on that.
    const Case cases[] = {
        {"MusicSound", "Music", -6.0f},     {"CommonSound", "Master", -12.5f}, {"InterfaceSound", "Interface", -40.0f},
        {"BattleSound", "Sound", -3.0f},    {"SpeechSound", "Sound", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_TRUE(mixer.SetFloat(c.parameter, c.decibels));
        // Starts at a value no case uses, so a GetFloat that returned true without writing would
        // be caught.
        float read = 99.0f;
        EXPECT_TRUE(mixer.GetFloat(c.parameter, read));
        EXPECT_EQ(read, c.decibels);
        EXPECT_EQ(mixer.FindGroup(c.group)->Volume(), c.decibels);
    }
    // Two parameters bound to one group: the last write is the group's volume.
    float battle = 99.0f;
    // BattleSound was set to -3 dB, but SpeechSound then wrote 0 dB to the same group, so 0 is
    // read back: a parameter keeps no value apart from its group.
    EXPECT_TRUE(mixer.GetFloat("BattleSound", battle));
    EXPECT_EQ(battle, 0.0f);

    float untouched = 7.0f;
    // An unknown name must leave the caller's variable as it was.
    EXPECT_FALSE(mixer.GetFloat("Nope", untouched));
    EXPECT_EQ(untouched, 7.0f);
    EXPECT_FALSE(mixer.SetFloat("Nope", -3.0f));
    // NaN is refused and the earlier volume stays, which is why MusicSound still reads the -6 dB
    // from the loop.
    EXPECT_FALSE(mixer.SetFloat("MusicSound", std::nanf("")));
    float music = 0.0f;
    mixer.GetFloat("MusicSound", music);
    EXPECT_EQ(music, -6.0f);
}

TEST_F(AudioMixerTest, ASourcesGainRunsThroughItsGroupChain) {
    auto clip = AudioClip::Create("tone", 22050, 1, std::vector<int16_t>(22050, 0));
    AudioMixer& mixer = Main();
    struct Case {
        const char* label;
        float master;
        float sound;
        float volume;
        bool mute;
        float gain;
        float tolerance;
    };
    // Decibels add up along the chain and turn into a factor of 10^(dB / 20), times the source's
    // volume. Two groups at -6.0206 dB give -12.0412 dB, or 0.25, and -79 dB gives 1.122e-4. At
    // -80 dB the formula would give 1e-4, but exactly 0 is expected, hence the zero tolerance. +12
    // dB would be nearly 4 and is held to 1.
    const Case cases[] = {
        {"0 dB leaves it", 0.0f, 0.0f, 1.0f, false, 1.0f, 1e-6f},
        {"-6.02 dB halves it", 0.0f, -6.0206f, 1.0f, false, 0.5f, 1e-4f},
        {"the Master counts too", -6.0206f, -6.0206f, 1.0f, false, 0.25f, 1e-4f},
        {"the source's own volume multiplies", 0.0f, -6.0206f, 0.5f, false, 0.25f, 1e-4f},
        {"-80 dB is silence", -80.0f, 0.0f, 1.0f, false, 0.0f, 0.0f},
        {"below -80 dB too", 0.0f, -95.0f, 1.0f, false, 0.0f, 0.0f},
        {"just above -80 dB still sounds", 0.0f, -79.0f, 1.0f, false, 1.122e-4f, 1e-6f},
        {"above 0 dB is held to 1", 0.0f, 12.0f, 1.0f, false, 1.0f, 0.0f},
        {"muted", 0.0f, 0.0f, 1.0f, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* source = world.CreateObject("Shot")->AddComponent<AudioSource>();
        source->SetOutputAudioMixerGroup(mixer.FindGroup("Sound"));
        EXPECT_EQ(source->OutputAudioMixerGroupReference(), "Audio/Main.mixer#Sound");
        // The mixer outlives each case, so both volumes are set every time; otherwise the -80 dB
        // Master of one case would silence the next.
        mixer.SetFloat("CommonSound", c.master);
        mixer.SetFloat("BattleSound", c.sound);
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        // The source has no clip and is not playing, so the gain has to follow from the settings
        // alone.
        EXPECT_NEAR(source->EffectiveGain(), c.gain, c.tolerance);
        world.DestroyImmediate(source->Owner());
    }
}

TEST_F(AudioMixerTest, TheBackEndHearsGainChangesAtTheEndOfTheFrame) {
    auto made = std::make_unique<AudioTest::RecordingBackEnd>();
    // Select takes over the pointer, so a plain one is kept to look at the recorded voices.
    AudioTest::RecordingBackEnd* backEnd = made.get();
    AudioBackEnd::Select(std::move(made));
    auto clip = AudioClip::Create("tone", 22050, 1, std::vector<int16_t>(22050, 0));
    auto* source = world.CreateObject("Music")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->SetLoop(true);
    source->SetOutputAudioMixerGroup(AudioSystem::Of(world).Group("Audio/Main.mixer#Music"));
    source->Play();
    ASSERT_EQ(backEnd->voices.size(), 1u);
    EXPECT_EQ(backEnd->voices[0].gain, 1.0f);
    Main().SetFloat("MusicSound", -80.0f);
    // The new volume is looked for after a full step, since the voice's gain is brought up to date
    // at the end of the frame.
    Step();
    EXPECT_NEAR(backEnd->voices[0].gain, 0.0f, 1e-3f);
    // Silence is not a stop: a source at zero gain goes on playing, so it can be heard again once
    // the volume rises.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioMixerTest, GroupReferencesResolveInTheWorldsSystem) {
    AudioSystem& system = AudioSystem::Of(world);
    // A reference without '#' means the Master. Comparing addresses also shows that repeated
    // lookups reach one and the same mixer.
    EXPECT_EQ(system.Group("Audio/Main.mixer"), &Main().Master());
    EXPECT_EQ(system.Group("Audio/Main.mixer#Interface"), Main().FindGroup("Interface"));
    EXPECT_EQ(system.Group("Audio/Main.mixer#Interface")->Reference(), "Audio/Main.mixer#Interface");
    EXPECT_EQ(log.Entries().size(), 0u);

    EXPECT_EQ(system.Group("Audio/Main.mixer#Nope"), nullptr);
    EXPECT_TRUE(log.Contains("mixer 'Audio/Main.mixer' has no group 'Nope'", LogLevel::Error));
    log.Clear();
    EXPECT_EQ(system.Group("Audio/Other.mixer#Music"), nullptr);
    EXPECT_EQ(system.Group("Audio/Other.mixer#Sound"), nullptr);
    // The missing file is reported by the first reference only.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Audio/Other.mixer.json: asset not found", LogLevel::Error));
}

TEST_F(AudioMixerTest, BadGroupsAndParametersAreLeftOutWithTheirLines) {
    // Entries are judged in file order. Orphan is dropped because Later is listed after it, and
    // the parameter Lost then falls too, since its group was left out. Of the two entries called
    // MusicSound the first one stays, although the second names a valid group.
    WriteAsset("Audio/Bad.mixer.json", R"({"groups": [
        {"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "Music", "parent": "Master"},
        {"name": "Orphan", "parent": "Later"}, {"name": "Later", "parent": "Master"}, {"parent": "Master"}],
      "exposed": [{"name": "MusicSound", "group": "Music"}, {"name": "MusicSound", "group": "Later"},
                  {"name": "Lost", "group": "Orphan"}]})");
    auto mixer = AudioMixer::Load("Audio/Bad.mixer");
    ASSERT_NE(mixer, nullptr);
    std::vector<std::string> names;
    for (AudioMixerGroup* g : mixer->Groups()) names.push_back(g->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Master", "Music", "Later"}));
    EXPECT_EQ(mixer->ExposedParameters(), std::vector<std::string>{"MusicSound"});
    // One line for each dropped entry: groups 2, 3 and 5, and exposed 1 and 2.
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    EXPECT_TRUE(log.Contains("Audio/Bad.mixer.json: groups[2] 'Music': a group of that name is listed before"));
    EXPECT_TRUE(log.Contains("groups[3] 'Orphan': its parent 'Later' must be a group listed before it"));
    EXPECT_TRUE(log.Contains("groups[5] '' has no name"));
    EXPECT_TRUE(log.Contains("exposed[1] 'MusicSound': a parameter of that name is listed before"));
    EXPECT_TRUE(log.Contains("exposed[2] 'Lost': no group 'Orphan'"));

    struct NoMaster {
        const char* label;
        const char* text;
    };
    // Without a parentless first group there is no root for the chain, so here Load gives null
    // instead of a mixer with entries left out.
    const NoMaster cases[] = {
        {"no groups", R"({"groups": []})"},
        {"the first has a parent", R"({"groups": [{"name": "Music", "parent": "Master"}]})"},
    };
    for (const NoMaster& c : cases) {
        SCOPED_TRACE(c.label);
        log.Clear();
        WriteAsset("Audio/Empty.mixer.json", c.text);
        EXPECT_EQ(AudioMixer::Load("Audio/Empty.mixer"), nullptr);
        EXPECT_TRUE(log.Contains("the first group must be the Master", LogLevel::Error));
    }
}

} // namespace
