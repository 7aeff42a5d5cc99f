#pragma once

#include "engine/Value.h"

#include <string_view>

namespace Qorv::CurrencyAnalitycs {

/// The analytics event of a payment in that currency: "soft_currency" for "resources.gold",
/// "hard_currency" for "resources.gems", "upgrade_point_currency" for "resources.premium"; an
/// empty view for every other resource (its payments are not reported).
std::string_view EventName(std::string_view resourceId);

/// The event's parameters: "category", "item_id" (the price's id) and "value" (the amount paid, a
/// double).
Engine::ValueDict Parameters(std::string_view category, std::string_view itemId, double value);

/// Hands the event to the analytics service (StaticType::Analitycs); nothing when none is
/// registered.
void Send(std::string_view eventName, const Engine::ValueDict& parameters);

} // namespace Qorv::CurrencyAnalitycs
