/*
 * Stores two icon paths with a designer record and builds the names of icon variants from the
 * first.
 */
#include "data/reference/ReferenceIcon.h"

#include "core/files/StoredFields.h"

namespace Qorv {

std::string ReferenceIcon::GetIcon(std::string_view type, std::string_view quality) const {
    // Read through the virtual Icon, so an override changes the result too. Icon "unit" with type
    // "big" gives "unit_big", and with quality "rare" it gives "unit_big_rare".
    std::string path = Icon();
    path += "_";
    path += type;
    if (!quality.empty()) {
        path += "_";
        path += quality;
    }
    return path;
}

Engine::ValueDict ReferenceIcon::Serialize() const {
    return StoredFields::WriteOwn<ReferenceBase>(*this);
}

void ReferenceIcon::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceBase::Deserealize(dictionary);
    StoredFields::ReadOwn<ReferenceBase>(*this, *dictionary);
}

void ReferenceIcon::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, icon);
    QORV_FIELD(v, iconComplete);
}

} // namespace Qorv
