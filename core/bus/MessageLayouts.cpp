/*
 * Unpacks message parameters into typed structs, picking each field by type and index, and tests
 * separately whether a button key is present.
 */
#include "core/bus/MessageLayouts.h"

namespace Qorv {

using ExtensionMethods::Get;

ButtonMessage ButtonMessage::Read(const MessageParameters& parameters) {
    // The index counts only values of the requested type, so the mode, second in the array, is
    // still number 0.
    return {Get<ButtonKey>(parameters, 0), Get<ButtonMode>(parameters, 0)};
}

bool ButtonMessage::HasKey(const MessageParameters& parameters) {
    return parameters.FindValue(&ParameterDetail::TypeOf<ParameterDetail::Stored<ButtonKey>>, 0) != nullptr;
}

ItemShopBuyMessage ItemShopBuyMessage::Read(const MessageParameters& parameters) {
    return {Get<ReferenceType>(parameters, 0), Get<std::string>(parameters, 0), Get<bool>(parameters, 0)};
}

StatisticUpdateMessage StatisticUpdateMessage::Read(const MessageParameters& parameters) {
    return {Get<StatisticParameter>(parameters, 0), Get<float>(parameters, 0), Get<bool>(parameters, 0)};
}

} // namespace Qorv
