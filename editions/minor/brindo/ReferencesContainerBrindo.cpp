/*
 * Answers the block-kind lookup from its own pointer and passes other kinds to the base. An unset
 * pointer gives null without asking the base. Designer files are read after the base's creation
 * step.
 */
#include "editions/minor/brindo/ReferencesContainerBrindo.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv::BRINDO {

ReferenceCollection* ReferencesContainerBrindo::GetRefs(ReferenceType type) {
    if (type == ReferenceType::Cubes) return cubes.get();
    return ReferencesContainerBase::GetRefs(type);
}

void ReferencesContainerBrindo::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareCollections(v);
    DeclarePointerField(v, "cubes", cubes);
}

void ReferencesContainerBrindo::OnCreated() {
    ReferencesContainerBase::OnCreated();
    for (const std::string& path : designerFiles) ReadDesignerFile(path, "ReferencesContainerBrindo");
}

} // namespace Qorv::BRINDO
