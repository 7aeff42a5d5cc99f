/*
 * Looks the amount up by the dependence count instead of computing it: with amounts 10, 20, 40,
 * the counts 0, 1 and 5 give 10, 20 and 40.
 */
#include "data/prices/ReferencePriceTable.h"

#include <algorithm>

namespace Qorv {

double ReferencePriceTable::GetAmount(IPayer* payer) {
    // Must come first: an empty table would make last -1, and std::clamp needs a low bound that is
    // not above the high one.
    if (amounts.empty()) return 0.0;
    const int64_t last = static_cast<int64_t>(amounts.size()) - 1;
    const int64_t n = std::clamp<int64_t>(Dependence(payer), 0, last);
    return static_cast<double>(amounts[static_cast<size_t>(n)]);
}

void ReferencePriceTable::DeclareFields(Engine::FieldVisitor& v) {
    ReferencePriceDependence::DeclareFields(v);
    QORV_FIELD(v, amounts);
}

} // namespace Qorv
