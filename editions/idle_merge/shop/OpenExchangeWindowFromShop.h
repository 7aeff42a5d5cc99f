#pragma once

#include <functional>

namespace Qorv {

/// Handed by the ship shop to its upgrade rows: opens the currency exchange, returning to the shop.
struct OpenExchangeWindowFromShop {
    std::function<void()> call;
};

} // namespace Qorv
