#pragma once

#include "core/files/ReferenceType.h"

// Field markers: which picker the designer's windows show for a field.
namespace Qorv::ATTRIBUTES {

struct EffectSelector {};
struct MapSelector {};
struct ShopItemSelector {};
/// The picker lists the records of a designer collection.
struct ReferenceSelectorAttribute {
    ReferenceType referenceType = ReferenceType::None;
};

} // namespace Qorv::ATTRIBUTES
