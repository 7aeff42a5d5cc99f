#include "data/reference/ReferencesContainerBase.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

ReferenceCollection* ReferencesContainerBase::GetRefs(ReferenceType type) {
    switch (type) {
    case ReferenceType::Resources: return resources.get();
    case ReferenceType::Strings: return strings.get();
    case ReferenceType::Bools: return bools.get();
    case ReferenceType::Longs: return longs.get();
    default: return nullptr;
    }
}

void ReferencesContainerBase::DeclareFields(Engine::FieldVisitor& v) {
    DeclarePointerField(v, "resources", resources);
    DeclarePointerField(v, "strings", strings);
    DeclarePointerField(v, "bools", bools);
    DeclarePointerField(v, "longs", longs);
}

} // namespace Qorv
