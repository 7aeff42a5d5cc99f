#pragma once

#include "data/prices/ReferencePriceDependence.h"

#include <cstdint>
#include <vector>

namespace Qorv {

/// A resource price read from a table by the dependence count: amounts[n], n held to the table.
/// Writes the tag "price.resource". Designer field after the base's: "amounts" (not in its JSON).
class ReferencePriceTable : public ReferencePriceDependence {
public:
    /// amounts[n] with n held to 0 .. length - 1; 0 for an empty table. No discount applies.
    double GetAmount(IPayer* payer) override;

    const std::vector<int64_t>& Amounts() const { return amounts; }
    void SetAmounts(std::vector<int64_t> values) { amounts = std::move(values); }

    void DeclareFields(Engine::FieldVisitor& v) override;

protected:
    std::vector<int64_t> amounts;
};

} // namespace Qorv
