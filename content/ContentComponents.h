#pragma once

namespace Qorv {

/// Registers the content layer's components under the names data files give them: ResourcesLoader,
/// SpritesCollector, and the sound and music components (RegisterAudioServices). Safe to call again.
void RegisterContentComponents();

} // namespace Qorv
