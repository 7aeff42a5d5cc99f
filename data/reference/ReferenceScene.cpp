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
    v.Field("description", description, std::string());
    v.Field("picture", picture, std::string());
    v.Field("path", path, std::string());
    v.Field("themes", themes);
    v.Field("isBattle", isBattle, false);
    v.Field("mapType", mapType, Qorv::MapType::None);
    v.Field("isAvailable", isAvailable, true);
    v.Field("location", location, std::string(DefaultMapLocation));
    v.Field("ID", sceneId, int32_t{0});
}

} // namespace Qorv
