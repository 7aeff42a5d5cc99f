/*
 * Reads a purchase back by type: [type, id, true] gives fastBuy from the first bool.
 */
#include "core/bus/ItemShopBuyMessage.h"

namespace Qorv {

using ExtensionMethods::Get;

ItemShopBuyMessage ItemShopBuyMessage::Read(const MessageParameters& parameters) {
    return {Get<ReferenceType>(parameters, 0), Get<std::string>(parameters, 0), Get<bool>(parameters, 0)};
}

} // namespace Qorv
