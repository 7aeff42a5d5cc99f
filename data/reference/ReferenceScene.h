#pragma once

#include "core/contracts/IMapEntity.h"
#include "core/types/MapRecord.h"
#include "data/reference/Reference.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

/// A map as a designer record of the collection ReferenceType::Scenes: the first source of the
/// scene service's map list. The picture and the icon are resource paths taken unchanged.
/// JSON keys after Reference's: "description", "path", "picture", "isBattle", "mapType",
/// "isAvailable", "location", in this order; a missing key reads as its type's default with the
/// warning of the typed read, so a record without "isAvailable" is not available. The themes and
/// the ID are not part of the JSON form (they are set by the designer on the record itself).
class ReferenceScene : public Reference, public MapRecord {
public:
    std::string Name() const override { return Reference::Name(); }
    int32_t ID() const override { return sceneId; }
    void SetID(int32_t value) { sceneId = value; }
    std::string Icon() const override { return Reference::Icon(); }
    UIItemType ItemType() const override { return UIItemType::ItemMap; }
    void SetThemes(std::vector<MapTheme> value) { themes = std::move(value); }
    std::string IconSprite() const override { return Reference::Icon(); }
    std::string PictureSprite() const override { return picture; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int32_t sceneId = 0;
};

} // namespace Qorv
