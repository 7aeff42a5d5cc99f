/*
 * Forwards each call to the Saves overload of the same value type and keeps no state. The
 * argument's type picks the kind: 1 goes as an integer, 1.0f as a float.
 */
#include "data/profile/SaveParameterExtensions.h"

#include "data/profile/Saves.h"

namespace Qorv::ExtensionMethods {

void Set(SaveKey key, int32_t value) { Saves::Set(key, value); }

void Set(SaveKey key, float value) { Saves::Set(key, value); }

void Set(SaveKey key, const std::string& value) { Saves::Set(key, value); }

int32_t Get(SaveKey key, int32_t defaultValue) { return Saves::Get(key, defaultValue); }

float Get(SaveKey key, float defaultValue) { return Saves::Get(key, defaultValue); }

std::string Get(SaveKey key, const std::string& defaultValue) { return Saves::Get(key, defaultValue); }

} // namespace Qorv::ExtensionMethods
