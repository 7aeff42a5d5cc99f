/*
 * Holds a text in memory and, as head of a chain, has the chain's last value stored and read as
 * text.
 */
#include "data/profile/SaveString.h"

#include <utility>

namespace Qorv {

SaveString::SaveString(SaveKey saveKey, std::string text) : SaveParameter(saveKey), value(std::move(text)) {}

SaveValue SaveString::Get() const { return value; }

void SaveString::Set(const SaveValue& newValue) {
    // A refused value leaves the present text unchanged.
    if (const auto* typed = std::get_if<std::string>(&newValue)) value = *typed;
    else RefuseValue(newValue, "text");
}

void SaveString::SaveToSystem() { WriteLastAs<std::string>(); }

void SaveString::LoadFromSystem() { ReadLastAs<std::string>(); }

} // namespace Qorv
