/*
 * Splits the report of a payment into a name chosen by the paid resource, a dictionary of
 * parameters and the hand-over to the service. The name is worth asking for first, since an empty
 * one means there is nothing to report.
 */
#include "data/prices/CurrencyAnalitycs.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"

#include <string>

namespace Qorv::CurrencyAnalitycs {

std::string_view EventName(std::string_view resourceId) {
    if (resourceId == "resources.gold") return "soft_currency";
    if (resourceId == "resources.gems") return "hard_currency";
    if (resourceId == "resources.premium") return "upgrade_point_currency";
    return {};
}

Engine::ValueDict Parameters(std::string_view category, std::string_view itemId, double value) {
    Engine::ValueDict parameters;
    parameters.Set("category", Engine::Value(category));
    parameters.Set("item_id", Engine::Value(itemId));
    parameters.Set("value", Engine::Value(value));
    return parameters;
}

void Send(std::string_view eventName, const Engine::ValueDict& parameters) {
    // Existence is asked before the instance is fetched, so a program without analytics drops the
    // event quietly.
    if (!ExtensionsBase::Exists(StaticType::Analitycs)) return;
    if (IAnalitycs* analitycs = ExtensionsBase::Instance<IAnalitycs>(StaticType::Analitycs))
        analitycs->SendEvent(eventName, parameters);
}

} // namespace Qorv::CurrencyAnalitycs
