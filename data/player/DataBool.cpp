/*
 * Adds a saved flag to the base record, relying on the base for identity, lookup and change
 * notification.
 */
#include "data/player/DataBool.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

DataBool::DataBool(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    // A designer record of another class leaves the flag false.
    if (auto* flag = dynamic_cast<const ReferenceBool*>(&reference)) value = flag->DefaultValue();
}

void DataBool::Set(bool v) {
    value = v;
    Send();
}

// Gives nullptr both when the lookup fails and when the record found is not a ReferenceBool.
ReferenceBool* DataBool::Reference() { return dynamic_cast<ReferenceBool*>(Data::Reference()); }

Engine::ValueDict DataBool::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("value", Engine::Value(value));
    return dictionary;
}

void DataBool::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    value = ExtensionsBase::Extract<bool>(dictionary, "value");
}

} // namespace Qorv
