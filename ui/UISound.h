#pragma once

namespace Qorv::UI {

/// Plays the sound of an id through the sound service (StaticType::Sounds) with no parameters.
/// An id below 0 means silence; without a sound service nothing plays.
void PlaySound(int id);

} // namespace Qorv::UI
