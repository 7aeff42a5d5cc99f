#include "engine/audio/AudioSystem.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

#include <unordered_map>

namespace Engine::Audio {

namespace {

std::unordered_map<const World*, AudioSystem*>& Systems() {
    static std::unordered_map<const World*, AudioSystem*> systems;
    return systems;
}

} // namespace

AudioSystem::~AudioSystem() { Systems().erase(&world); }

AudioSystem& AudioSystem::Of(World& world) {
    auto& systems = Systems();
    if (auto it = systems.find(&world); it != systems.end()) return *it->second;
    std::shared_ptr<AudioSystem> owned(new AudioSystem(world));
    systems[&world] = owned.get();
    // The hook owns the system, so it lives exactly as long as the world's frame. The end of the
    // frame sees every change the frame made to volumes, groups and sources.
    world.AddHook(World::Phase::EndOfFrame, [owned] { owned->Update(); });
    return *owned;
}

AudioSystem* AudioSystem::Current() {
    World* w = World::Current();
    return w ? &Of(*w) : nullptr;
}

AudioMixer* AudioSystem::Mixer(std::string_view path) {
    if (auto it = mixers.find(path); it != mixers.end()) return it->second.get();
    std::unique_ptr<AudioMixer> mixer = AudioMixer::Load(path);
    if (!mixer) Log::Error("AudioSystem: no mixer '" + std::string(path) + "'; references to it stay unresolved");
    AudioMixer* taken = mixer.get();
    mixers.emplace(std::string(path), std::move(mixer));
    return taken;
}

AudioMixerGroup* AudioSystem::Group(std::string_view reference) {
    const size_t hash = reference.find('#');
    const std::string_view path = reference.substr(0, hash);
    AudioMixer* mixer = Mixer(path);
    if (!mixer) return nullptr;
    if (hash == std::string_view::npos) return &mixer->Master();
    const std::string_view name = reference.substr(hash + 1);
    AudioMixerGroup* group = mixer->FindGroup(name);
    if (!group)
        Log::Error("AudioSystem: mixer '" + std::string(path) + "' has no group '" + std::string(name) + "'");
    return group;
}

size_t AudioSystem::PlayingCount() const {
    size_t count = 0;
    for (const auto& ref : playing)
        if (ref) ++count;
    return count;
}

void AudioSystem::Add(AudioSource& source) {
    if (source.listed) return;
    source.listed = true;
    playing.emplace_back(&source);
}

void AudioSystem::Update() {
    // By index: a source brought up to date touches nothing of this list, but stay safe if it grows.
    size_t kept = 0;
    for (size_t i = 0; i < playing.size(); ++i) {
        AudioSource* source = playing[i].Get();
        if (!source) continue;
        if (!source->Sync()) {
            source->listed = false;
            continue;
        }
        playing[kept++] = playing[i];
    }
    playing.resize(kept);
}

} // namespace Engine::Audio
