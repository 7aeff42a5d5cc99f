/*
 * Hands the pick-up on to the band as a timed bonus carrying two radii.
 */
#include "editions/followers/bonuses/BonusMagnet.h"

#include "editions/followers/band/PlayerMabbex.h"

namespace Qorv::MABBEX {

void BonusMagnet::DeclareFields(Engine::FieldVisitor& v) {
    BonusMabbex::DeclareFields(v);
    QORV_FIELD(v, radius);
    QORV_FIELD(v, defaultRadius);
}

// TimeBonusRadius::Start reads the floats by position: 0 duration, 1 radius, 2 defaultRadius.
// Swapping them would swap their meaning.
void BonusMagnet::Get(ColliderInfo* leader) {
    BonusMabbex::Get(leader);
    if (PlayerMabbex* band = Band(leader))
        band->StartBonus(type, MessageParameters(duration, radius, defaultRadius, sprite, int32_t{permanentEffect}));
}

} // namespace Qorv::MABBEX
