#pragma once

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qorv {

/// A designer asset holding a list of pictures, with no behaviour: a JSON file under the asset
/// root ({"sprites": [{"path": ...}, ...]}). Designer field: "sprites".
class SpritesContainer : public Engine::Object {
public:
    std::vector<Engine::UI::Sprite> sprites;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, sprites); }

    /// The asset at a resources path ("UI/ShipPictures" names "UI/ShipPictures.json"). nullptr
    /// without a line when there is no such file; a refused path, an unreadable file and bad fields
    /// are reported (bad fields keep their defaults, the rest is read).
    static std::unique_ptr<SpritesContainer> Load(std::string_view resourcePath);
};

} // namespace Qorv
