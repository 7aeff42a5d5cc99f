#pragma once

namespace Qorv {

/// Registers the content layer's components under the names data files give them: ResourcesLoader,
/// SpritesCollector, Effects, EffectSettings, PutIntoPullByTimer, and the sound and music
/// components (RegisterAudioServices). Effect templates are also made of the engine's effect
/// components (Engine::RegisterEffectComponents). Safe to call again.
void RegisterContentComponents();

} // namespace Qorv
