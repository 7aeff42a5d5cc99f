/*
 * Ties each concrete physics component type to the string ComponentRegistry knows it by. Scene
 * files carry these strings, so changing one here breaks scenes saved with the old name, and
 * registration has to come before such scenes are read.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<CharacterController>("CharacterController");
}

} // namespace Engine
