/*
 * Binds the AudioSource type to its data-file name in the component registry.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace Engine::Audio {

void RegisterAudioComponents() { ComponentRegistry::Register<AudioSource>("AudioSource"); }

} // namespace Engine::Audio
