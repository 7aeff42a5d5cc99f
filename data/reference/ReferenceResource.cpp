/*
 * Carries a resource's start value and UI settings between designer fields, members and JSON, each
 * time after the base's own data.
 */
#include "data/reference/ReferenceResource.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

using ExtensionsBase::Extract;

Engine::ValueDict ReferenceResource::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("defaultValue", Engine::Value(defaultValue));
    dictionary.Set("isVisible", Engine::Value(isVisible));
    dictionary.Set("pageOnClick", Engine::Value(static_cast<int64_t>(pageOnClick)));
    dictionary.Set("itemType", Engine::Value(static_cast<int64_t>(itemType)));
    return dictionary;
}

void ReferenceResource::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // No key is checked for presence, so the members' initial values are no fallback: a record
    // without "isVisible" reads as not visible, though the member starts as true.
    defaultValue = Extract<int64_t>(dictionary, "defaultValue");
    isVisible = Extract<bool>(dictionary, "isVisible");
    // Enums are stored as numbers, so renumbering Page or UIItemType changes what saved records
    // mean.
    pageOnClick = static_cast<Page>(static_cast<int32_t>(Extract<int64_t>(dictionary, "pageOnClick")));
    itemType = static_cast<UIItemType>(static_cast<int32_t>(Extract<int64_t>(dictionary, "itemType")));
}

void ReferenceResource::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, defaultValue);
    QORV_FIELD(v, isVisible);
    QORV_FIELD(v, pageOnClick);
    QORV_FIELD(v, itemType);
}

} // namespace Qorv
