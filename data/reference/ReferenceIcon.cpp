#include "data/reference/ReferenceIcon.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

using ExtensionsBase::Extract;

std::string ReferenceIcon::GetIcon(std::string_view type, std::string_view quality) const {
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
    Engine::ValueDict dictionary = ReferenceBase::Serialize();
    dictionary.Set("icon", Engine::Value(icon));
    dictionary.Set("iconComplete", Engine::Value(iconComplete));
    return dictionary;
}

void ReferenceIcon::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceBase::Deserealize(dictionary);
    icon = Extract<std::string>(dictionary, "icon");
    iconComplete = Extract<std::string>(dictionary, "iconComplete");
}

void ReferenceIcon::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, icon);
    QORV_FIELD(v, iconComplete);
}

} // namespace Qorv
