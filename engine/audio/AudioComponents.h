#pragma once

namespace Engine::Audio {

/// Registers the audio components under the names data files give them: AudioSource. Safe to call
/// again.
void RegisterAudioComponents();

} // namespace Engine::Audio
