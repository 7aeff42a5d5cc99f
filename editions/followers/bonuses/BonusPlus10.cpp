/*
 * Turns the pick-up into a group of walkers through the bot dispatcher.
 */
#include "editions/followers/bonuses/BonusPlus10.h"

#include "action/units/contracts/IAIDispacther.h"
#include "engine/SceneObject.h"

namespace Qorv::MABBEX {

void BonusPlus10::DeclareFields(Engine::FieldVisitor& v) {
    BonusMabbex::DeclareFields(v);
    QORV_FIELD(v, count);
}

// The position is read before the base Get, which destroys the owner; without an owner it falls
// back to the origin.
void BonusPlus10::Get(ColliderInfo* leader) {
    const glm::vec3 at = Owner() ? Owner()->Position() : glm::vec3(0.0f);
    BonusMabbex::Get(leader);
    if (IAIDispacther* dispatcher = AIDispacther()) dispatcher->SpawnBots(at, count);
}

} // namespace Qorv::MABBEX
