/*
 * Adds the name and template path to what the base reads and writes. The base's part is read and
 * declared first.
 */
#include "data/reference/Reference.h"

#include "core/files/StoredFields.h"

namespace Qorv {

Engine::ValueDict Reference::Serialize() const {
    return StoredFields::WriteOwn<ReferenceIcon>(*this);
}

void Reference::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceIcon::Deserealize(dictionary);
    StoredFields::ReadOwn<ReferenceIcon>(*this, *dictionary);
}

void Reference::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceIcon::DeclareFields(v);
    QORV_FIELD(v, name);
    // The key is given by hand because template is a C++ keyword and cannot name the member.
    v.Field("template", templatePath);
}

} // namespace Qorv
