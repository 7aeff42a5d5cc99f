/*
 * Hands the pick-up on to the band as a timed bonus carrying two speeds.
 */
#include "editions/followers/bonuses/BonusSpeed.h"

#include "editions/followers/band/PlayerMabbex.h"

namespace Qorv::MABBEX {

void BonusSpeed::DeclareFields(Engine::FieldVisitor& v) {
    BonusMabbex::DeclareFields(v);
    QORV_FIELD(v, speed);
    QORV_FIELD(v, defaultSpeed);
}

// TimeBonusSpeed::Start expects this float order: duration, speed, defaultSpeed. The inherited
// type stays "x2" unless the template sets "bonusType".
void BonusSpeed::Get(ColliderInfo* leader) {
    BonusMabbex::Get(leader);
    if (PlayerMabbex* band = Band(leader))
        band->StartBonus(type, MessageParameters(duration, speed, defaultSpeed, sprite, int32_t{permanentEffect}));
}

} // namespace Qorv::MABBEX
