/*
 * Keeps one block kind's in-use flag beside the base record and carries it through JSON.
 */
#include "editions/minor/brindo/DataCube.h"

#include "core/files/JsonConversion.h"
#include "editions/minor/brindo/ReferenceCube.h"

namespace Qorv::BRINDO {

DataCube::DataCube(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    // A reference of another type leaves the flag false.
    if (const auto* cube = dynamic_cast<const ReferenceCube*>(&reference)) used = cube->IsDefault();
}

void DataCube::SetUse(bool value) {
    // Stored before Send, so whoever reacts to the report reads the new value.
    used = value;
    Send();
}

ReferenceCube* DataCube::Cube() { return dynamic_cast<ReferenceCube*>(Reference()); }

Engine::ValueDict DataCube::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("used", Engine::Value(used));
    return dictionary;
}

void DataCube::Deserealize(const Engine::ValueDict* dictionary) {
    // A null dictionary leaves the whole record as it was.
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    used = ExtensionsBase::Extract<bool>(dictionary, "used");
}

} // namespace Qorv::BRINDO
