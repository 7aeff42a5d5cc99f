/*
 * Hands out voice ids counting up from 1 and sounds nothing.
 */
#include "engine/audio/NullAudioBackEnd.h"

namespace Engine::Audio {

int NullAudioBackEnd::Start(const AudioClip&, const VoiceStart&) {
    voices.insert(++next);
    return next;
}

} // namespace Engine::Audio
