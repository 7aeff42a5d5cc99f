#pragma once

// The sound and music tests: a temporary asset root with the shipped mixer and short clips, the
// resources loader, a profile with the player's flags, and a sound service built in code.

#include "tests/content/ContentFixture.h"
#include "tests/data/PriceDoubles.h"
#include "tests/engine/audio/AudioFixture.h"

#include "content/ResourcesLoader.h"
#include "content/audio/Sounds.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ISounds.h"
#include "core/bus/Message.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/DataBool.h"
#include "data/player/DataBools.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include <glm/vec3.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/SourceDir.h"

namespace SoundsTest {

using Engine::Audio::AudioSource;
using Qorv::SoundMixer;

/// A sound service that records what it is asked to play and gives `result` back.
class SoundsRecorder : public Qorv::StaticBehaviour, public Qorv::ISounds {
public:
    struct Call {
        int id = 0;
        glm::vec3 position{0.0f};
        bool keep = false;
        AudioSource* source = nullptr;
        double time = 0.0;
    };

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Sounds; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    AudioSource* Play(int id, const Qorv::MessageParameters& parameters) override {
        calls.push_back({id, Qorv::ExtensionMethods::Get<glm::vec3>(parameters, 0),
                         Qorv::ExtensionMethods::Get<bool>(parameters, 0),
                         Qorv::ExtensionMethods::Get<AudioSource*>(parameters, 0), Engine::Time::Now()});
        return result.Get();
    }
    Engine::Audio::AudioClip* GetClip(int) override { return nullptr; }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Call& c : calls) ids.push_back(c.id);
        return ids;
    }

    std::vector<Call> calls;
    Engine::Ref<AudioSource> result;
};

/// A template of the sound service: a kind, its source's volume and its mixer group.
struct Template {
    Template(SoundMixer kind, float volume = 1.0f, std::string group = {})
        : kind(kind), volume(volume), group(std::move(group)) {}
    SoundMixer kind;
    float volume;
    std::string group;
};

/// A sound row: id, mixer kind, clip path below "Sounds/", repeat interval.
struct Row {
    Row(int id, SoundMixer kind, std::string path, float time = 0.0f)
        : id(id), kind(kind), path(std::move(path)), time(time) {}
    int id;
    SoundMixer kind;
    std::string path;
    float time;
};

class SoundsFixture : public ContentTest::ContentFixture {
protected:
    SoundsFixture() {
        std::ifstream mixer(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets/Audio/Main.mixer.json");
        std::stringstream text;
        text << mixer.rdbuf();
        Write("Audio/Main.mixer.json", text.str());
        WriteClip("Sounds/UI/click.wav", 0.5);
        WriteClip("Sounds/Game/merge.wav", 0.25);
        WriteClip("Sounds/Game/engine.wav", 2.0);
        WriteClip("Sounds/Music/menu.wav", 8.0);
        WriteClip("Sounds/Music/fast.wav", 8.0);
        WriteClip("Sounds/Music/slow.wav", 8.0);
        Create<Qorv::ResourcesLoader>("Loader");
        profile = Create<QorvPriceTest::Payer>("Profile");
        profile->collections[Qorv::ReferenceType::Bools] = &bools;
    }

    /// A mono 16-bit WAV of that length.
    void WriteClip(const std::string& path, double seconds) {
        Write(path, AudioTest::WavBytes(22050, 1, 16, static_cast<size_t>(std::lround(seconds * 22050.0))));
    }

    /// A player flag of that id and value.
    Qorv::DataBool* Flag(const std::string& id, bool value) {
        auto* flag = QorvPriceTest::AddRecord<Qorv::DataBool>(bools, id);
        flag->SetValue(value);
        return flag;
    }

    /// The profile announces that it has loaded.
    void ProfileLoaded() { profile->Event(Qorv::Message::ProfileLoaded, {}); }

    /// A sound service without its debug trace, with template sources on child objects, started.
    Qorv::Sounds* MakeSounds(const std::vector<Template>& templates, const std::vector<Row>& rows) {
        auto* sounds = Create<Qorv::Sounds>("Sounds");
        sounds->debug = false;
        for (const Template& t : templates) {
            Engine::SceneObject* child = world.CreateObject(ToString(t.kind), sounds->Owner());
            auto* source = child->AddComponent<AudioSource>();
            source->SetPlayOnAwake(false);
            source->SetVolume(t.volume);
            Qorv::AudioMixerSource entry;
            entry.name = ToString(t.kind);
            entry.mixer = t.kind;
            entry.source.Reset(source);
            entry.mixerGroup = t.group;
            sounds->sources.push_back(entry);
        }
        for (const Row& r : rows) {
            Qorv::SFXEffect row;
            row.resource = "sound " + std::to_string(r.id);
            row.id = r.id;
            row.mixer = r.kind;
            row.path = r.path;
            row.time = r.time;
            sounds->sounds.push_back(row);
        }
        Step();
        return sounds;
    }

    /// The volume in decibels of an exposed parameter of the shipped mixer.
    float Level(const std::string& parameter) {
        float level = 99.0f;
        Engine::Audio::AudioMixer* mixer = Engine::Audio::AudioSystem::Of(world).Mixer("Audio/Main.mixer");
        EXPECT_NE(mixer, nullptr);
        if (mixer) {
            EXPECT_TRUE(mixer->GetFloat(parameter, level)) << parameter;
        }
        return level;
    }

    using ContentFixture::Lines;
    /// Log lines at a level.
    size_t Lines(Engine::LogLevel level) const {
        size_t n = 0;
        for (const auto& entry : log.Entries()) n += entry.level == level ? 1 : 0;
        return n;
    }

    Qorv::DataBools bools;
    QorvPriceTest::Payer* profile = nullptr;
};

} // namespace SoundsTest
