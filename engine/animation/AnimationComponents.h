#pragma once

namespace Engine {

/// Registers the animation components under the names data files give them: Animator,
/// Animation. Safe to call again.
void RegisterAnimationComponents();

} // namespace Engine
