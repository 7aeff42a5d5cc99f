/*
 * Shifts a rectangle vertically each late frame by how far its object stands from world x 0.
 */
#include "ui/behaviours/LocalPositionOnCenter.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Qorv::UI {

void LocalPositionOnCenter::OnStarted() { rectTransform.Reset(Engine::UI::RectTransform::Of(Owner())); }

void LocalPositionOnCenter::OnLateFrame() {
    Engine::UI::RectTransform* rect = rectTransform.Get();
    const Engine::SceneObject* object = Owner();
    if (!rect || !object) return;
    const glm::vec2 position = rect->AnchoredPosition();
    // With factor 0.5, world x values of -40 and 40 both give an anchored y of -20.
    rect->SetAnchoredPosition({position.x, -(std::abs(object->Position().x) * factor)});
}

} // namespace Qorv::UI
