/*
 * Answers for a component through its owner, giving an empty name and no world while it has none.
 */
#include "engine/Component.h"

#include "engine/SceneObject.h"

namespace Engine {

std::string Component::Name() const { return owner ? owner->Name() : std::string(); }

World* Component::GetWorld() const { return owner ? owner->GetWorld() : nullptr; }

bool Component::IsDestroying() const { return destroying || deleting || (owner && owner->IsDestroying()); }

} // namespace Engine
