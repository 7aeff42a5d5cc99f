/*
 * Declares an upgrade's designer fields and gives it a parameter set at serialization.
 */
#include "data/reference/ReferenceUpgrade.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

Engine::ValueDict ReferenceUpgrade::Serialize() const {
    // The set created here stays on the object afterwards.
    if (!settings) settings = std::make_shared<Qorv::Settings>();
    return Reference::Serialize();
}

void ReferenceUpgrade::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    DeclarePointerField(v, "settings", settings);
}

} // namespace Qorv
