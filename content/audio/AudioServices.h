#pragma once

namespace Qorv {

/// Registers the sound and music components under the names data files give them: Sounds,
/// SoundSettingsSimple, StepController, SoundSettingsContinuous, ItemAudioSource,
/// AudioSourceContainer, MusicController, MusicControllerSetPage. Safe to call again.
void RegisterAudioServices();

} // namespace Qorv
