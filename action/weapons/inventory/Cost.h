#pragma once

#include "action/weapons/inventory/Valuta.h"
#include "engine/Fields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// A price in several currencies, one amount per currency (designer record of shop entities and
/// unit assets). Designer field: "valutas". An integer converts to a cost of one Credits amount
/// and back (GetCost(Credits)).
class Cost {
public:
    std::vector<Valuta> valutas;

    Cost() = default;
    /// One Credits amount.
    Cost(int32_t credits) : valutas{Valuta(credits)} {} // NOLINT: the price formulas convert
    Cost(ValutaName name, int32_t value) : valutas{Valuta(name, value)} {}
    explicit Cost(std::vector<Valuta> amounts) : valutas(std::move(amounts)) {}

    /// The amount of that currency; -1 when the cost has none. The lookup is built from valutas as
    /// they are at the first call and kept; of two amounts in one currency the first counts.
    int32_t GetCost(ValutaName name) const;
    /// GetCost(Credits).
    explicit operator int32_t() const { return GetCost(ValutaName::Credits); }
    /// The first amount's value as decimal text, whatever its currency; "" for an empty cost.
    std::string ToString() const;

    void DeclareFields(Engine::FieldVisitor& v);

private:
    mutable std::optional<std::map<ValutaName, int32_t>> valutasByName;
};

} // namespace Qorv
