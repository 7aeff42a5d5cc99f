// The sound and music services as the shipped scene is to hold them (the fragment in
// assets/scenes/AudioServices.json of this folder), over the shipped mixer and sounds, with the
// shipped speed boost's id.

#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "content/ContentComponents.h"
#include "content/ResourcesLoader.h"
#include "content/audio/Sounds.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ISounds.h"
#include "core/bus/Message.h"
#include "core/routines/Routines.h"
#include "data/player/DataBool.h"
#include "data/player/DataBools.h"
#include "editions/idle_merge/TessarksComponents.h"
#include "editions/idle_merge/audio/MusicControllerBase.h"
#include "editions/idle_merge/player/DataTimeBonuses.h"
#include "editions/idle_merge/reference/ReferenceTimeBonuses.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "tests/support/SourceDir.h"

namespace {

using namespace Qorv;
namespace fs = std::filesystem;

// Runs the sound and music services against a private asset root. The constructor copies the
// shipped audio, the sounds and the scene fragment into a temporary folder and points the engine
// there. SetUp then registers the component types, hands the boost and settings records to the
// container and the payer, and adds the loader and routine objects. The test loads the fragment,
// steps a frame and sends the profile event before it asks either service to play.
class ShippedAudioTest : public QorvPriceTest::PriceWorld {
protected:
    // Reads the old root in the initialiser list, before the body replaces it. Folder is declared
    // ahead of previousRoot, so it already exists when the copies begin.
    ShippedAudioTest() : previousRoot(Engine::Assets::Root()) {
        const fs::path source(Qorv::Testing::SourceDir());
        fs::copy(source / "assets/Audio", folder.Path() / "Audio", fs::copy_options::recursive);
        fs::copy(source / "assets/Sounds", folder.Path() / "Sounds", fs::copy_options::recursive);
        fs::create_directories(folder.Path() / "scenes");
        // The scenes directory has to be created first, because copy_file does not make missing
        // parents.
        fs::copy_file(source / "tests/editions/idle_merge/assets/scenes/AudioServices.json",
                      folder.Path() / "scenes/AudioServices.json");
        Engine::Assets::SetRoot(folder.Path());
    }
    // A destructor body runs before the members are destroyed, so the root is restored while
    // folder still exists.
    ~ShippedAudioTest() override { Engine::Assets::SetRoot(previousRoot); }

    void SetUp() override {
        PriceWorld::SetUp();
        Engine::Audio::RegisterAudioComponents();
        RegisterContentComponents();
        RegisterTessarksComponents();
        QorvEditionTest::ReadDesigner(designerBoosts, R"({"items": [{"id": "timeBonuses.speed", "type": 106,
            "settings": {"list": [{"settingName": 1, "value": {"current": 60.0, "max": 120.0}}]}}]})");
        container->collections[ReferenceType::TimeBonuses] = &designerBoosts;
        payer->collections[ReferenceType::TimeBonuses] = &boosts;
        payer->collections[ReferenceType::Bools] = &bools;
        boosts.Init();
        // Both settings are switched on, as the test expects sounds and music to be playing.
        for (const char* id : {"bools.settings.sound", "bools.settings.music"})
            QorvPriceTest::AddRecord<DataBool>(bools, id)->SetValue(true);
        world.CreateObject("Loader")->AddComponent<ResourcesLoader>();
        world.CreateObject("Routines")->AddComponent<Routines>();
    }

    Engine::TempDataFolder folder;
    fs::path previousRoot;
    // Built before SetUp runs, so the final check on an empty log also covers the setup.
    Engine::LogCapture log;
    ReferenceTimeBonuses designerBoosts;
    DataTimeBonuses boosts;
    DataBools bools;
};

TEST_F(ShippedAudioTest, TheFragmentLoadsAndPlaysTheIdsTheCodeUsesWithoutALine) {
    ASSERT_EQ(Engine::SceneLoader::LoadScene(world, "scenes/AudioServices.json").size(), 2u);
    world.Step(1.0 / 60.0);
    payer->Event(Message::ProfileLoaded, {});
    auto* sounds = ExtensionsBase::Instance<Sounds>(StaticType::Sounds);
    ASSERT_NE(sounds, nullptr);
    // Every row names a shipped clip.
    for (const SFXEffect& row : sounds->sounds) EXPECT_NE(sounds->GetClip(row.ID()), nullptr) << row.Path();
    // The buttons, the resource items and the quick buy.
    for (int id : {12, 11, 4, 7}) {
        // The null check is fatal because the next two lines dereference the source.
        Engine::Audio::AudioSource* source = sounds->Play(id, {});
        ASSERT_NE(source, nullptr) << id;
        EXPECT_TRUE(source->IsPlaying()) << id;
        EXPECT_NE(source->OutputAudioMixerGroup(), nullptr) << id;
    }
    auto* music = ExtensionsBase::Instance<MusicControllerBase>(StaticType::Music);
    ASSERT_NE(music, nullptr);
    // The shipped speed boost is "timeBonuses.speed".
    EXPECT_NE(music->TimeBonus(), nullptr);
    ASSERT_NE(music->Current(), nullptr);
    EXPECT_EQ(music->Current()->Placement(), "slow");
    EXPECT_TRUE(music->Current()->Source()->IsPlaying());
    // 120 frames of 1/60 s let two seconds pass on "slow" before the switch to "menu".
    for (int frame = 0; frame < 120; ++frame) world.Step(1.0 / 60.0);
    music->Play("menu");
    EXPECT_EQ(music->Current()->Placement(), "menu");
    // Entries of every level count here, not just errors. The message after << is evaluated only
    // on failure, so front() is not reached with an empty log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

} // namespace
