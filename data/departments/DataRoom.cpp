/*
 * Converts a room to a dictionary and back, nesting its workplaces beside the bought flag; the
 * designer record is found through referenceId instead of being held.
 */
#include "data/departments/DataRoom.h"

#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"

namespace Qorv {

// Starts with an empty collection, not null, so Workplaces() can be used before any load.
DataRoom::DataRoom() : workplaces(std::make_unique<DataWorkplaces>()) {}

DataRoom::DataRoom(std::string id, const IReference& reference)
    : Data(std::move(id), reference), workplaces(std::make_unique<DataWorkplaces>()) {}

ReferenceRoom* DataRoom::Reference() {
    return ExtensionsBase::GetRef<ReferenceRoom>(ReferenceType::Room, referenceId);
}

Engine::ValueDict DataRoom::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("workplaces", Engine::Value(workplaces ? workplaces->Serialize()
                                                          : Engine::ValueDict{{"items", Engine::ValueList{}}}));
    dictionary.Set("bought", Engine::Value(bought));
    return dictionary;
}

void DataRoom::Deserealize(const Engine::ValueDict* dictionary) {
    // A null dictionary leaves the base fields, workplaces and flag as they were.
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    workplaces = std::make_unique<DataWorkplaces>();
    workplaces->Load("workplaces", dictionary);
    bought = ExtensionsBase::Extract<bool>(dictionary, "bought");
}

} // namespace Qorv
