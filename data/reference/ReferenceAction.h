#pragma once

#include "data/reference/ReferenceActionBase.h"
#include "data/prices/ReferencePriceResource.h"

namespace Qorv {

/// An offer paid with a resource (the idle merge edition's converter). Its resource price is its
/// own Price; seen as an offer (ReferenceActionBase::Price) it gives the settable base price.
/// Designer fields after the base's: "price". JSON keys: those of ReferenceActionBase.
class ReferenceAction : public ReferenceActionBase {
public:
    /// The resource price. It does not replace the offer's Price: the two differ on purpose (an
    /// offer button pays what ReferenceActionBase::Price gives).
    const ReferencePriceResource& Price() const { return price; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    ReferencePriceResource price;
};

} // namespace Qorv
