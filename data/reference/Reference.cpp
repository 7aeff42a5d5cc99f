#include "data/reference/Reference.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

using ExtensionsBase::Extract;

Engine::ValueDict Reference::Serialize() const {
    Engine::ValueDict dictionary = ReferenceIcon::Serialize();
    dictionary.Set("name", Engine::Value(name));
    dictionary.Set("template", Engine::Value(templatePath));
    return dictionary;
}

void Reference::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceIcon::Deserealize(dictionary);
    name = Extract<std::string>(dictionary, "name");
    templatePath = Extract<std::string>(dictionary, "template");
}

void Reference::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceIcon::DeclareFields(v);
    QORV_FIELD(v, name);
    v.Field("template", templatePath);
}

} // namespace Qorv
