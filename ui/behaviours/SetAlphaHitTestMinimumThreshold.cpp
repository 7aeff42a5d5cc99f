/*
 * Hands value to the Image once, at start, so changing value later has no effect here; without an
 * Image nothing happens.
 */
#include "ui/behaviours/SetAlphaHitTestMinimumThreshold.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Qorv::UI {

void SetAlphaHitTestMinimumThreshold::OnStarted() {
    Engine::SceneObject* object = Owner();
    if (auto* image = object ? object->GetComponent<Engine::UI::Image>() : nullptr)
        image->SetAlphaHitTestMinimumThreshold(value);
}

} // namespace Qorv::UI
