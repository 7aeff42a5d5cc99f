/*
 * Keeps one int32_t in memory and leaves storing and loading to the base's templates.
 */
#include "data/profile/SaveInt.h"

namespace Qorv {

SaveInt::SaveInt(SaveKey saveKey, int32_t startValue) : SaveParameter(saveKey), value(startValue) {}

SaveValue SaveInt::Get() const { return value; }

void SaveInt::Set(const SaveValue& newValue) {
    // Only an exact int32_t matches; a float 2.0 leaves value unchanged.
    if (const auto* typed = std::get_if<int32_t>(&newValue)) value = *typed;
    else RefuseValue(newValue, "int");
}

void SaveInt::SaveToSystem() { WriteLastAs<int32_t>(); }

void SaveInt::LoadFromSystem() { ReadLastAs<int32_t>(); }

} // namespace Qorv
