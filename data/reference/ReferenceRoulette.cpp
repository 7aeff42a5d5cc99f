#include "data/reference/ReferenceRoulette.h"

namespace Qorv {

void ReferenceRoulette::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    v.Field("price", price);
    v.Field("adsPrice", adsPrice);
    v.Field("rewards", rewards);
    v.Field("resourceTimer", resourceTimer);
    v.Field("maxADS", maxADS, 3.0);
}

} // namespace Qorv
