/*
 * Hands the base's fields, then both prices and the settings, to the visitor, and afterwards puts
 * a default object in place of a null pointer, whether the visitor is reading or not.
 */
#include "editions/idle_merge/reference/ReferenceTimeBonus.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

void ReferenceTimeBonus::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBonus::DeclareFields(v);
    DeclarePointerField(v, "price", price);
    DeclarePointerField(v, "adsPrice", adsPrice);
    DeclarePointerField(v, "settings", settings);
    // The accessors promise an object.
    if (!price) price = std::make_shared<ReferencePriceResource>();
    if (!adsPrice) adsPrice = std::make_shared<ReferencePriceAds>();
    if (!settings) settings = std::make_shared<Qorv::Settings>();
}

} // namespace Qorv
