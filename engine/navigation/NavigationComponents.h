#pragma once

namespace Engine {

/// Registers the navigation components under the names data files give them: NavMeshAgent,
/// NavMeshBoxSource. Safe to call again.
void RegisterNavigationComponents();

} // namespace Engine
