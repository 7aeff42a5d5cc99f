#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Qorv::UI {

/// Every late frame: the anchored y of its rectangle becomes -(|world x of the object| x factor),
/// so items rise or sink as they leave the centre of a scrolled strip; anchored x is kept.
///
/// Designer field: "factor" (0).
class LocalPositionOnCenter : public Engine::Behaviour {
public:
    float factor = 0.0f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, factor); }

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

} // namespace Qorv::UI
