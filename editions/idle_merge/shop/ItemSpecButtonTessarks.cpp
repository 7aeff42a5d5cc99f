/*
 * Answers the list-item calls this item does not support with an error line carrying the object's
 * name, and leaves its fields as they are.
 */
#include "editions/idle_merge/shop/ItemSpecButtonTessarks.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace Qorv {

void ItemSpecButtonTessarks::Initialize(const MessageParameters&) {
    Engine::Log::Error("[ItemSpecButtonTessarks] " + Name() + ": Initialize is not supported", this);
}

void ItemSpecButtonTessarks::Move(int) {
    Engine::Log::Error("[ItemSpecButtonTessarks] " + Name() + ": Move is not supported", this);
}

// Still returns the field after the error, so a caller reads -1 unless the designer set another
// id; SetID does not change it.
int ItemSpecButtonTessarks::ID() const {
    Engine::Log::Error("[ItemSpecButtonTessarks] " + Name() + ": ID is not supported", this);
    return id;
}

void ItemSpecButtonTessarks::SetID(int) {
    Engine::Log::Error("[ItemSpecButtonTessarks] " + Name() + ": SetID is not supported", this);
}

void ItemSpecButtonTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
