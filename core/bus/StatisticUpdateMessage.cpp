/*
 * Unpacks the message by type; each index is 0 because Get counts within one type.
 */
#include "core/bus/StatisticUpdateMessage.h"

namespace Qorv {

using ExtensionMethods::Get;

StatisticUpdateMessage StatisticUpdateMessage::Read(const MessageParameters& parameters) {
    return {Get<StatisticParameter>(parameters, 0), Get<float>(parameters, 0), Get<bool>(parameters, 0)};
}

} // namespace Qorv
