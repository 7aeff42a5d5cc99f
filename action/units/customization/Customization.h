#pragma once

#include "action/units/customization/CustomizeSkin.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv {

/// A simple random dresser: when it starts it draws one material variant m in [0,
/// materialVariants) and dresses every part with its own random mesh and the material m + 1.
class Customization : public SceneBehaviourBase {
public:
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, skin);
        QORV_FIELD(v, materialVariants);
        QORV_FIELD(v, meshesPath);
        QORV_FIELD(v, materialsPath);
    }

    /// Designer fields.
    std::vector<CustomizeSkin> skin;
    int materialVariants = 10;
    std::string meshesPath = "Custom/Meshes/";
    std::string materialsPath = "Custom/Materials/";

protected:
    void OnStarted() override;
};

} // namespace Qorv
