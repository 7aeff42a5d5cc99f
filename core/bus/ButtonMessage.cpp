/*
 * Reads button messages back by type; both indexes are 0 because positions count within one type.
 */
#include "core/bus/ButtonMessage.h"

namespace Qorv {

using ExtensionMethods::Get;

ButtonMessage ButtonMessage::Read(const MessageParameters& parameters) {
    return {Get<ButtonKey>(parameters, 0), Get<ButtonMode>(parameters, 0)};
}

bool ButtonMessage::HasKey(const MessageParameters& parameters) {
    // Tests for a stored key, whatever its value.
    return parameters.FindValue(&ParameterDetail::TypeOf<ParameterDetail::Stored<ButtonKey>>, 0) != nullptr;
}

} // namespace Qorv
