/*
 * Holds the requirement, price and group of an ownable object and keeps the price's id in step
 * with the record's. The constructor creates an empty requirement and price, so both exist before
 * any loading. JSON carries only the price, while the designer fields carry all four values.
 */
#include "editions/followers/data/ReferenceObjectMabbex.h"

#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"

namespace Qorv::MABBEX {

ReferenceObjectMabbex::ReferenceObjectMabbex()
    : requirement(std::make_shared<RequirementQuestComplete>()),
      priceResource(std::make_shared<ReferencePriceResource>()) {}

bool ReferenceObjectMabbex::CanBuy() const {
    return priceResource && !priceResource->Id().empty() && priceResource->Amount() > 0.0;
}

// Runs after both the record's id and its price are loaded, since it joins them: id "red" with
// amount 50 gives "red.price".
void ReferenceObjectMabbex::NamePrice() {
    if (priceResource && priceResource->Amount() > 0.0) priceResource->SetId(id + ".price");
}

Engine::ValueDict ReferenceObjectMabbex::Serialize() const {
    Engine::ValueDict dictionary = ReferenceSelectableObject::Serialize();
    // The price is dereferenced unchecked, so priceResource must be set by now.
    dictionary.Set("price", Engine::Value(priceResource->Serialize()));
    return dictionary;
}

void ReferenceObjectMabbex::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceSelectableObject::Deserealize(dictionary);
    // Without a "price" key the present price object stays, and NamePrice below still renames it
    // after the id just loaded.
    if (const auto* price = ExtensionsBase::Extract<const Engine::ValueDict*>(dictionary, "price"))
        priceResource = MakeReference<ReferencePriceResource>(price);
    NamePrice();
}

void ReferenceObjectMabbex::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceSelectableObject::DeclareFields(v);
    DeclarePointerField(v, "requirement", requirement);
    QORV_FIELD(v, typeUnit);
    DeclarePointerField(v, "price", priceResource);
    QORV_FIELD(v, objectGroup);
    // The accessors promise both objects.
    if (!requirement) requirement = std::make_shared<RequirementQuestComplete>();
    if (!priceResource) priceResource = std::make_shared<ReferencePriceResource>();
    if (v.IsReading()) NamePrice();
}

} // namespace Qorv::MABBEX
