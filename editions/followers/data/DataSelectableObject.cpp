/*
 * Keeps the current mark of a player record, taken from the designer's default for a new record
 * and from the "value" key for a saved one.
 */
#include "editions/followers/data/DataSelectableObject.h"

#include "core/files/JsonConversion.h"
#include "data/reference/ReferenceSelectableObject.h"

namespace Qorv::MABBEX {

DataSelectableObject::DataSelectableObject(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    if (const auto* selectable = dynamic_cast<const ReferenceSelectableObject*>(&reference))
        isCurrent = selectable->IsDefault();
}

void DataSelectableObject::SetCurrent(bool value) {
    // Collections call this on many records when the choice moves; the check keeps those whose
    // mark stays the same from raising an event.
    if (isCurrent == value) return;
    isCurrent = value;
    Send();
}

Engine::ValueDict DataSelectableObject::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("value", Engine::Value(isCurrent));
    return dictionary;
}

void DataSelectableObject::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    isCurrent = ExtensionsBase::Extract<bool>(dictionary, "value");
}

} // namespace Qorv::MABBEX
