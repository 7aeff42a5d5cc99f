#pragma once

#include "core/files/ReferenceType.h"
#include "data/prices/ReferencePriceResource.h"

#include <string>

namespace Qorv {

/// A resource price whose amount depends on a count held by another player record (how many
/// ships of a kind were bought). Writes the tag "price.resource", so its JSON reads back as a
/// plain resource price.
/// Designer fields and JSON keys after the base's: "dependenceReferenceType",
/// "dependenceReferenceId".
class ReferencePriceDependence : public ReferencePriceResource {
public:
    Qorv::ReferenceType DependenceReferenceType() const { return dependenceReferenceType; }
    void SetDependenceReferenceType(Qorv::ReferenceType value) { dependenceReferenceType = value; }
    const std::string& DependenceReferenceId() const { return dependenceReferenceId; }
    void SetDependenceReferenceId(std::string value) { dependenceReferenceId = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) override;

protected:
    /// The count the amount depends on (IPayer::GetDependence); 0 without a payer.
    int64_t Dependence(IPayer* payer) const;

    Qorv::ReferenceType dependenceReferenceType = ReferenceType::Units;
    std::string dependenceReferenceId = "units.ship001";
};

} // namespace Qorv
