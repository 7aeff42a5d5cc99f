/*
 * Names a row object after its number and destroys it on request, while the unsupported item calls
 * log an error and change nothing.
 */
#include "editions/idle_merge/board/ItemSlotsRowTessarks.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <string>

namespace Qorv {

void ItemSlotsRowTessarks::Initialize(const MessageParameters& parameters) {
    // Row number 2 gives the object name "Row[2]".
    Owner()->SetName("Row[" + std::to_string(ExtensionMethods::Get<int>(parameters, 0)) + "]");
}

void ItemSlotsRowTessarks::Move(int) { Engine::Log::Error("[ItemSlotsRowTessarks] " + Name() + ": Move is not implemented", this); }

// Destroys the whole row object and not just this component.
void ItemSlotsRowTessarks::DestroySelf() { GetWorld()->Destroy(Owner()); }

int ItemSlotsRowTessarks::ID() const {
    Engine::Log::Error("[ItemSlotsRowTessarks] " + Name() + ": ID is not implemented", this);
    return 0;
}

void ItemSlotsRowTessarks::SetID(int) { Engine::Log::Error("[ItemSlotsRowTessarks] " + Name() + ": ID is not implemented", this); }

} // namespace Qorv
