#include "data/player/DataString.h"

#include "core/CurrentTime.h"
#include "core/JsonConversion.h"

#include <charconv>

namespace Qorv {

namespace {

// Up to 15 significant digits, with a point whatever the locale ("1766851200.12346").
std::string TimeText(double seconds) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

} // namespace

DataString::DataString(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    if (auto* text = dynamic_cast<const ReferenceString*>(&reference)) {
        value = text->DefaultValue();
        if (value == "Player") value += "_" + TimeText(ExtensionsBase::CurrentTime());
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
