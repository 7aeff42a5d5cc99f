/*
 * Adds a ranks collection to the shared designer data, in lookup as well as in field declaration,
 * and reads further designer files on creation.
 */
#include "editions/shooter/ReferencesContainerShooter.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

ReferenceCollection* ReferencesContainerShooter::GetRefs(ReferenceType type) {
    if (type == ReferenceType::Ranks) return ranks.get();
    return ReferencesContainerBase::GetRefs(type);
}

void ReferencesContainerShooter::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareCollections(v);
    DeclarePointerField(v, "ranks", ranks);
}

void ReferencesContainerShooter::DeclareFields(Engine::FieldVisitor& v) {
    // The call is virtual, so it declares the base's collections and the ranks in one go.
    DeclareCollections(v);
    QORV_FIELD(v, designerFiles);
}

void ReferencesContainerShooter::OnCreated() {
    ReferencesContainerBase::OnCreated();
    // Files are read in list order, after the base's own creation step.
    for (const std::string& path : designerFiles) ReadDesignerFile(path, "ReferencesContainerShooter");
}

} // namespace Qorv
