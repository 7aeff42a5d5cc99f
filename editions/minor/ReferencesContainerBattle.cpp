/*
 * Serves two designer collections from its own pointers and hands other kinds to the base. A
 * pointer left unset gives null for its kind, without asking the base. The designer files are read
 * after the base's creation step, in list order.
 */
#include "editions/minor/ReferencesContainerBattle.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

ReferenceCollection* ReferencesContainerBattle::GetRefs(ReferenceType type) {
    if (type == ReferenceType::Ranks) return ranks.get();
    if (type == ReferenceType::Scenes) return scenes.get();
    return ReferencesContainerBase::GetRefs(type);
}

void ReferencesContainerBattle::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareCollections(v);
    DeclarePointerField(v, "ranks", ranks);
    DeclarePointerField(v, "scenes", scenes);
}

void ReferencesContainerBattle::OnCreated() {
    ReferencesContainerBase::OnCreated();
    for (const std::string& path : designerFiles) ReadDesignerFile(path, "ReferencesContainerBattle");
}

} // namespace Qorv
