#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

namespace Qorv {

/// Destroys its scene object `timer` seconds (scaled time) after the behaviour starts.
class DestroyByTimer : public SceneBehaviourBase {
public:
    /// Seconds from the start to the destruction; 0 destroys at the end of the starting frame.
    float timer = 1.5f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, timer); }

protected:
    void OnStarted() override;
};

} // namespace Qorv
