#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace Qorv::UI {

/// Destroys its object delay seconds (scaled time) after it starts.
///
/// Designer field: "delay" (2).
class SelfDestruction : public Engine::Behaviour {
public:
    float delay = 2.0f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, delay); }

protected:
    void OnStarted() override;
};

} // namespace Qorv::UI
