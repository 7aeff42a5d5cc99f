#pragma once

#include "data/prices/ReferencePriceDependence.h"

#include <string>

namespace Qorv {

/// A resource price that grows geometrically with the dependence count n: amount x q^n, to the
/// nearest whole number. Type tag "price.resource.geometryProgression".
/// Designer field and JSON key after the base's: "q".
class ReferencePriceGeometryProgression : public ReferencePriceDependence {
public:
    std::string PriceType() const override { return "price.resource.geometryProgression"; }
    /// The base amount (discounted when a discount is named) x q^n, rounded half to even.
    double GetAmount(IPayer* payer) override;

    double Q() const { return q; }
    void SetQ(double value) { q = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) override;

protected:
    double q = 0.0;
};

} // namespace Qorv
