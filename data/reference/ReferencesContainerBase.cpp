/*
 * Maps reference kinds to the shared collections and binds those collections to designer fields.
 * ReadDesignerFile loads a JSON file and passes its dictionary through the CollectionFields
 * adapter to the virtual DeclareCollections, so a derived container can widen the set of accepted
 * keys.
 */
#include "data/reference/ReferencesContainerBase.h"

#include "data/reference/DesignerPointer.h"
#include "engine/Assets.h"
#include "engine/SceneObject.h"

#include <optional>

namespace Qorv {

namespace {

// A designer file's keys: the container's collection fields.
struct CollectionFields {
    // Borrowed: the adapter lives only for the length of one ReadDesignerFile call.
    ReferencesContainerBase* container = nullptr;
    void DeclareFields(Engine::FieldVisitor& v) { container->DeclareCollections(v); }
};

} // namespace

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

void ReferencesContainerBase::ReadDesignerFile(const std::string& path, const char* kind) {
    std::optional<Engine::ValueDict> content = Engine::Assets::LoadJson(path);
    // A failed load leaves the collections as they were.
    if (!content) return;
    CollectionFields fields{this};
    // Without an owning scene object the path is empty, and reading goes on.
    const std::string objectPath = Owner() ? Owner()->Path() : std::string();
    Engine::ReadFields(fields, *content, Engine::FieldSource{path, objectPath, kind});
}

} // namespace Qorv
