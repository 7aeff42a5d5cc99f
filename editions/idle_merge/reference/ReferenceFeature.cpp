/*
 * Reads the requirement after the base fields and replaces an empty one, so Requirement() can be
 * used without a null check.
 */
#include "editions/idle_merge/reference/ReferenceFeature.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

void ReferenceFeature::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    DeclarePointerField(v, "requirement", requirement);
    // The accessor promises an object.
    if (!requirement) requirement = std::make_shared<RequirementUnitLevel>();
}

} // namespace Qorv
