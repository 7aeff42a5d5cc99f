// The kids' scene's sounds: every id its screens play has a clip, the map's music plays, and the
// settings' sound and music switches set the mixer levels the sound service owns.

#include "content/audio/MusicController.h"
#include "content/audio/Sounds.h"
#include "editions/kids/settings/WindowSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "tests/editions/kids/WumpeScene.h"

#include <string>

namespace QorvKidsTest {
namespace {

class KidsSounds : public WumpeScene {
protected:
    float Level(const char* group, const char* parameter) {
        float value = 1.0f;
        auto* found = Engine::Audio::AudioSystem::Of(*world).Group(group);
        EXPECT_NE(found, nullptr) << group;
        if (found) {
            EXPECT_TRUE(found->Mixer().GetFloat(parameter, value)) << parameter;
        }
        return value;
    }
};

TEST_F(KidsSounds, EverySoundTheScreensPlayHasAClipAndTheMapHasItsMusic) {
    Start();
    auto* sounds = Qorv::ExtensionsBase::Instance<Qorv::Sounds>(Qorv::StaticType::Sounds);
    ASSERT_NE(sounds, nullptr);
    // Taps, buttons, drops right and wrong, the victory and the balloons.
    for (int id : {2, 11, 12, 30, 31, 32, 33, 40}) EXPECT_NE(sounds->GetClip(id), nullptr) << id;
    EXPECT_NE(sounds->Play(2, {}), nullptr);
    auto* music = Qorv::ExtensionsBase::Instance<Qorv::MusicController>(Qorv::StaticType::Music);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->Current(), nullptr) << "the map plays the music";
    EXPECT_EQ(music->Current()->Placement(), "kids");
    Enter(0);
    EXPECT_EQ(music->Current()->Placement(), "kids") << "the level select goes on with it";
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.text.find("not found"), std::string::npos) << entry.text;
    ExpectNoErrorLines();
}

TEST_F(KidsSounds, TheSettingsSwitchesSilenceAndRestoreSoundAndMusic) {
    Start();
    auto* settings = Find<Qorv::ZIVIDA::WindowSettings>(true);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Level("Audio/Main.mixer", "CommonSound"), 0.0f) << "a fresh install starts with sound on";
    EXPECT_EQ(Level("Audio/Main.mixer#Music", "MusicSound"), 0.0f);
    settings->OnSoundSwitch();
    EXPECT_LE(Level("Audio/Main.mixer", "CommonSound"), -40.0f);
    EXPECT_EQ(Level("Audio/Main.mixer#Music", "MusicSound"), 0.0f);
    settings->OnMusicSwitch();
    EXPECT_LE(Level("Audio/Main.mixer#Music", "MusicSound"), -40.0f);
    settings->OnSoundSwitch();
    settings->OnMusicSwitch();
    EXPECT_EQ(Level("Audio/Main.mixer", "CommonSound"), 0.0f);
    EXPECT_EQ(Level("Audio/Main.mixer#Music", "MusicSound"), 0.0f);
    // The next start reads the stored switches and announces them.
    settings->OnMusicSwitch();
    Start();
    EXPECT_LE(Level("Audio/Main.mixer#Music", "MusicSound"), -40.0f);
    EXPECT_EQ(Level("Audio/Main.mixer", "CommonSound"), 0.0f);
}

} // namespace
} // namespace QorvKidsTest
