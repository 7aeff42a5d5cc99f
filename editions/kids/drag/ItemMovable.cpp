#include "editions/kids/drag/ItemMovable.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <sstream>

namespace Qorv::UI {

namespace {

void SetSquare(Engine::SceneObject* object, float size) {
    if (auto* rect = object ? Engine::UI::RectTransform::Of(object) : nullptr) rect->SetSizeDelta({size, size});
}

} // namespace

void ItemMovable::Init() {
    if (Engine::UI::Image* picture = image.Get()) picture->SetPreserveAspect(true);
    if (Engine::UI::Canvas* own = canvas.Get()) {
        own->SetOverrideSorting(true);
        own->SetSortingOrder(own->SortingOrder() + item.layer);
    }
    if (Engine::SceneObject* object = rect.Get()) {
        object->SetLocalScale(glm::vec3(1.0f));
        // A part's rectangle places it: a local position given before its first layout would be
        // laid over (the parts wait inactive in their template).
        if (auto* own = Engine::UI::RectTransform::Of(object)) own->SetAnchoredPosition(glm::vec2(item.startPos));
        else object->SetLocalPosition(item.startPos);
        SetSquare(object, item.startSize);
    }
}

} // namespace Qorv::UI
