#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

namespace Qorv {

/// Shows the alpha hit-test threshold of the image on its object (negative infinity without one).
class DebugAlphaHitTestMinimumThreshold : public Engine::Behaviour {
public:
    float value = 0.0f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, value); }

protected:
    void OnFrame() override;
};

} // namespace Qorv
