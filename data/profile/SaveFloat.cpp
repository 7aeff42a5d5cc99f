/*
 * Keeps one float in memory, while storing and loading go through the base's float templates.
 */
#include "data/profile/SaveFloat.h"

namespace Qorv {

SaveFloat::SaveFloat(SaveKey saveKey, float startValue) : SaveParameter(saveKey), value(startValue) {}

SaveValue SaveFloat::Get() const { return value; }

void SaveFloat::Set(const SaveValue& newValue) {
    // No conversion: an int32_t 1 is refused and value stays.
    if (const auto* typed = std::get_if<float>(&newValue)) value = *typed;
    else RefuseValue(newValue, "float");
}

void SaveFloat::SaveToSystem() { WriteLastAs<float>(); }

void SaveFloat::LoadFromSystem() { ReadLastAs<float>(); }

} // namespace Qorv
