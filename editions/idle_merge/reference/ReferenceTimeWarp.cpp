/*
 * Visits the base's fields, then price, reward and description, and afterwards replaces a null
 * price or reward with a default object; the description stays as visited.
 */
#include "editions/idle_merge/reference/ReferenceTimeWarp.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

void ReferenceTimeWarp::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    DeclarePointerField(v, "price", price);
    DeclarePointerField(v, "reward", reward);
    QORV_FIELD(v, description);
    // The accessors promise an object.
    if (!price) price = std::make_shared<ReferencePriceResource>();
    if (!reward) reward = std::make_shared<ReferenceRewardEarning>();
}

} // namespace Qorv
