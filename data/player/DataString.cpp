#include "data/player/DataString.h"

#include "core/program/CurrentTime.h"
#include "core/files/JsonConversion.h"

#include <cmath>
#include <cstdint>

namespace Qorv {

namespace {

// A short number for a new player's name, from 1000 to 9999, taken from the clock's whole seconds
// (the random source is left alone: drawing from it here would move every later draw of a run).
std::string ShortNumber(double seconds) {
    const double whole = std::isfinite(seconds) ? std::floor(std::fabs(seconds)) : 0.0;
    return std::to_string(1000 + static_cast<int64_t>(std::fmod(whole, 9000.0)));
}

} // namespace

DataString::DataString(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    if (auto* text = dynamic_cast<const ReferenceString*>(&reference)) {
        value = text->DefaultValue();
        if (value == "Player") value += "_" + ShortNumber(ExtensionsBase::CurrentTime());
    }
}

void DataString::Set(std::string v) {
    value = std::move(v);
    Send();
}

ReferenceString* DataString::Reference() { return dynamic_cast<ReferenceString*>(Data::Reference()); }

Engine::ValueDict DataString::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("value", Engine::Value(value));
    return dictionary;
}

void DataString::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    value = ExtensionsBase::Extract<std::string>(dictionary, "value");
}

} // namespace Qorv
