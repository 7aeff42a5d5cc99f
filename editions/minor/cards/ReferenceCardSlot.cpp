#include "editions/minor/cards/ReferenceCardSlot.h"

#include "core/files/JsonConversion.h"
#include "editions/minor/cards/CardNumbers.h"

#include <charconv>
#include <string>

namespace Qorv {

using ExtensionsBase::Extract;

Engine::ValueDict ReferenceCardSlot::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("isHouse", Engine::Value(isHouse));
    dictionary.Set("slotId", Engine::Value(static_cast<int64_t>(slotId)));
    return dictionary;
}

void ReferenceCardSlot::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    if (dictionary->Find("slotId")) {
        Reference::Deserealize(dictionary);
        isHouse = Extract<bool>(dictionary, "isHouse");
        slotId = CardNumber(Extract<int64_t>(dictionary, "slotId"));
        return;
    }
    // The older form: "id" holds the slot number, as a whole number or as its text. The base reads
    // the id from a copy that holds the number's text, so that neither is lost.
    Engine::ValueDict read = *dictionary;
    if (const Engine::Value* stored = dictionary->Find("id")) {
        if (const int64_t* number = stored->AsLong()) {
            slotId = CardNumber(*number);
            read.Set("id", Engine::Value(std::to_string(*number)));
        } else if (const std::string* text = stored->AsText()) {
            int64_t number = 0;
            const auto parsed = std::from_chars(text->data(), text->data() + text->size(), number);
            if (parsed.ec == std::errc() && parsed.ptr == text->data() + text->size()) slotId = CardNumber(number);
        }
    }
    Reference::Deserealize(&read);
    isHouse = Extract<bool>(dictionary, "isHouse");
}

} // namespace Qorv
