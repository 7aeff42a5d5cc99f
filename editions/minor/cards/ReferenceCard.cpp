/*
 * Writes and reads a designer card's suit and value, after the entries of its base.
 */
#include "editions/minor/cards/ReferenceCard.h"

#include "core/files/JsonConversion.h"
#include "editions/minor/cards/CardNumbers.h"

namespace Qorv {

Engine::ValueDict ReferenceCard::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("suit", Engine::Value(static_cast<int64_t>(suit)));
    // The key is "value" while the designer field is "cardValue", so the two names must not be
    // swapped.
    dictionary.Set("value", Engine::Value(static_cast<int64_t>(cardValue)));
    return dictionary;
}

void ReferenceCard::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    suit = CardNumber(ExtensionsBase::Extract<int64_t>(dictionary, "suit"));
    cardValue = CardNumber(ExtensionsBase::Extract<int64_t>(dictionary, "value"));
}

} // namespace Qorv
