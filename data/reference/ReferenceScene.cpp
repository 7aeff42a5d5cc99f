/*
 * Reads and writes a map record as JSON and declares its designer fields; a map type outside the
 * known range is reported and replaced by None while the rest of the record is still read.
 */
#include "data/reference/ReferenceScene.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

using ExtensionsBase::Extract;

Engine::ValueDict ReferenceScene::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("description", Engine::Value(description));
    dictionary.Set("path", Engine::Value(path));
    dictionary.Set("picture", Engine::Value(picture));
    dictionary.Set("isBattle", Engine::Value(isBattle));
    dictionary.Set("mapType", Engine::Value(static_cast<int64_t>(mapType)));
    dictionary.Set("isAvailable", Engine::Value(isAvailable));
    dictionary.Set("location", Engine::Value(location));
    return dictionary;
}

void ReferenceScene::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    description = Extract<std::string>(dictionary, "description");
    path = Extract<std::string>(dictionary, "path");
    picture = Extract<std::string>(dictionary, "picture");
    isBattle = Extract<bool>(dictionary, "isBattle");
    const int64_t kind = Extract<int64_t>(dictionary, "mapType");
    const auto type = static_cast<Qorv::MapType>(static_cast<int32_t>(kind));
    // The range is tested on the 64-bit number, not on the narrowed one: 4294967296 would narrow
    // to 0 and pass. Battle is the upper bound, so a map type numbered after it is turned into
    // None until the bound is moved.
    if (kind >= 0 && kind <= static_cast<int64_t>(Qorv::MapType::Battle)) {
        mapType = type;
    } else {
        JsonHelper::NoteProblem("mapType", std::to_string(kind) + " is not a map type; None kept");
        mapType = Qorv::MapType::None;
    }
    isAvailable = Extract<bool>(dictionary, "isAvailable");
    location = Extract<std::string>(dictionary, "location");
}

void ReferenceScene::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, description);
    QORV_FIELD(v, picture);
    QORV_FIELD(v, path);
    QORV_FIELD(v, themes);
    QORV_FIELD(v, isBattle);
    QORV_FIELD(v, mapType);
    QORV_FIELD(v, isAvailable);
    QORV_FIELD(v, location);
    // Named by hand because the designer field is "ID" while the member is sceneId.
    v.Field("ID", sceneId);
}

} // namespace Qorv
