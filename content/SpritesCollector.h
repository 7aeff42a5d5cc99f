#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace Qorv {

/// A designer aid that fills its list with the pictures shown under its object: tick
/// collectChildSprites and, at the end of the next frame, sprites holds each picture of the active
/// images of its object and its descendants once, in tree order, and the flag is cleared.
/// Designer fields: "collectChildSprites", "sprites".
class SpritesCollector : public SceneBehaviourBase {
public:
    bool collectChildSprites = false;
    std::vector<Engine::UI::Sprite> sprites;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, collectChildSprites);
        QORV_FIELD(v, sprites);
    }

protected:
    void OnLateFrame() override;
};

} // namespace Qorv
