#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace Qorv::UI {

/// When it starts, sets the alpha threshold of the image on its object: the pointer passes
/// through pixels more transparent than value.
///
/// Designer field: "value" (0.01).
class SetAlphaHitTestMinimumThreshold : public Engine::Behaviour {
public:
    float value = 0.01f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, value); }

protected:
    void OnStarted() override;
};

} // namespace Qorv::UI
