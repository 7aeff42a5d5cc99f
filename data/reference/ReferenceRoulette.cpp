/*
 * Declares a roulette's prices, prizes, timer and ad spin limit as designer fields after the
 * base's.
 */
#include "data/reference/ReferenceRoulette.h"

namespace Qorv {

void ReferenceRoulette::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, price);
    QORV_FIELD(v, adsPrice);
    QORV_FIELD(v, rewards);
    QORV_FIELD(v, resourceTimer);
    QORV_FIELD(v, maxADS);
}

} // namespace Qorv
