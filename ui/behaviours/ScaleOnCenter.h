#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace Qorv::UI {

/// Every late frame: the local scale on all three axes becomes 1 - |world x of the object| x
/// scaleFactor, so items shrink as they leave the centre of a scrolled strip.
///
/// Designer field: "scaleFactor" (0).
class ScaleOnCenter : public Engine::Behaviour {
public:
    float scaleFactor = 0.0f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, scaleFactor); }

protected:
    void OnLateFrame() override;
};

} // namespace Qorv::UI
