#pragma once

namespace Engine {

/// Registers the visual effect components under the names data files give them: ParticleSystem,
/// LineRenderer. Safe to call again.
void RegisterEffectComponents();

} // namespace Engine
