#pragma once

#include "data/profile/SaveKey.h"

#include <cstdint>
#include <string>

// Shortcuts to the save-parameter registry (Saves). Other files add their own functions to this
// namespace.
namespace Qorv::ExtensionMethods {

/// Stores a value under the save key at once (Saves::Set).
void Set(SaveKey key, int32_t value);
void Set(SaveKey key, float value);
void Set(SaveKey key, const std::string& value);

/// The value stored under the save key, or the default when nothing is stored (Saves::Get).
int32_t Get(SaveKey key, int32_t defaultValue);
float Get(SaveKey key, float defaultValue);
std::string Get(SaveKey key, const std::string& defaultValue);

} // namespace Qorv::ExtensionMethods
