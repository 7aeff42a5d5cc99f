#pragma once

namespace Engine {

/// Registers Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider and
/// CharacterController under those names, so scene files can carry them.
void RegisterPhysicsComponents();

} // namespace Engine
