/*
 * Saves and loads a department as the base record's keys plus its nested rooms, which carry their
 * own workplaces in turn.
 */
#include "data/departments/DataDepartment.h"

#include "data/DataLookups.h"

namespace Qorv {

DataDepartment::DataDepartment() : rooms(std::make_unique<DataRooms>()) {}

DataDepartment::DataDepartment(std::string id, const IReference& reference)
    : Data(std::move(id), reference), rooms(std::make_unique<DataRooms>()) {}

ReferenceDepartment* DataDepartment::Reference() {
    return ExtensionsBase::GetRef<ReferenceDepartment>(ReferenceType::Department, referenceId);
}

Engine::ValueDict DataDepartment::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    // After SetRooms(nullptr) the key is still written, with an empty item list.
    dictionary.Set("rooms", Engine::Value(rooms ? rooms->Serialize() : Engine::ValueDict{{"items", Engine::ValueList{}}}));
    return dictionary;
}

void DataDepartment::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    // Destroys the old rooms, so pointers taken from Rooms() earlier must be fetched again.
    rooms = std::make_unique<DataRooms>();
    rooms->Load("rooms", dictionary);
}

} // namespace Qorv
