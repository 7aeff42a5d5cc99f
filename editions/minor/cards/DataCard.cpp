/*
 * Ties a player's card to its designer record: the color comes from the record, and only the open
 * state is written or read here.
 */
#include "editions/minor/cards/DataCard.h"

#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "editions/minor/cards/ReferenceCard.h"

namespace Qorv {

namespace {

// A null or a record of another type fails the cast and gives false; suit 1 gives true, suit 2
// false.
bool RedSuit(const IReference* reference) {
    const auto* card = dynamic_cast<const ReferenceCard*>(reference);
    return card && card->Suit() < 2;
}

} // namespace

DataCard::DataCard(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    color = RedSuit(&reference);
}

Engine::ValueDict DataCard::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("isOpen", Engine::Value(isOpen));
    return dictionary;
}

void DataCard::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    isOpen = ExtensionsBase::Extract<bool>(dictionary, "isOpen");
    // Worked out again because the color is not saved.
    color = RedSuit(ExtensionsBase::GetRef<ReferenceCard>(ReferenceType::Cards, referenceId));
}

} // namespace Qorv
