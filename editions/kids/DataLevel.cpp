/*
 * Keeps the two flags of a level record, with their stored form and their change notices. The
 * designer record gives the first isCurrent, the setters announce through Send, and Deserealize
 * fills the fields without using the setters.
 */
#include "editions/kids/DataLevel.h"

#include "editions/kids/ReferenceLevel.h"

namespace Qorv::ZIVIDA {

DataLevel::DataLevel(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    // A reference of another type fails the cast and leaves isCurrent false.
    if (auto* level = dynamic_cast<const ReferenceLevel*>(&reference)) isCurrent = level->isDefault;
}

void DataLevel::SetComplete(bool value) {
    isComplete = value;
    Send();
}

void DataLevel::SetCurrent(bool value) {
    if (isCurrent == value) return;
    isCurrent = value;
    Send();
}

Engine::ValueDict DataLevel::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("isCurrent", Engine::Value(isCurrent));
    dictionary.Set("isComplete", Engine::Value(isComplete));
    return dictionary;
}

void DataLevel::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    // A missing key keeps the flag as it was.
    if (const Engine::Value* value = dictionary->Find("isCurrent")) isCurrent = value->BoolOr(false);
    if (const Engine::Value* value = dictionary->Find("isComplete")) isComplete = value->BoolOr(false);
}

} // namespace Qorv::ZIVIDA
