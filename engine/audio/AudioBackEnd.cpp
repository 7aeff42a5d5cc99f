#include "engine/audio/AudioBackEnd.h"

#include "engine/audio/IAudioBackEnd.h"
#include "engine/audio/NullAudioBackEnd.h"

namespace Engine::Audio {

namespace {

struct Selected {
    std::unique_ptr<IAudioBackEnd> backEnd = std::make_unique<NullAudioBackEnd>();
    uint64_t generation = 1;
};

Selected& State() {
    static Selected selected;
    return selected;
}

} // namespace

IAudioBackEnd& AudioBackEnd::Current() { return *State().backEnd; }

void AudioBackEnd::Select(std::unique_ptr<IAudioBackEnd> backEnd) {
    Selected& state = State();
    // The old one goes first: a device back end must close its device before another opens it.
    state.backEnd.reset();
    state.backEnd = backEnd ? std::move(backEnd) : std::make_unique<NullAudioBackEnd>();
    ++state.generation;
}

uint64_t AudioBackEnd::Generation() { return State().generation; }

} // namespace Engine::Audio
