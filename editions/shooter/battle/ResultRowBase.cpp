#include "editions/shooter/battle/ResultRowBase.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace Qorv::UI {

void ResultRowBase::Move(int index) {
    // Looked up here: the factory initializes a row before the row caches its rectangle.
    if (auto* rect = Owner()->GetComponent<Engine::UI::RectTransform>()) {
        glm::vec2 position = rect->AnchoredPosition();
        position.y = -rect->SizeDelta().y * static_cast<float>(index);
        rect->SetAnchoredPosition(position);
    }
}

void ResultRowBase::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ResultRowBase::SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (Engine::UI::Text* shown = label.Get()) shown->SetText(text);
}

} // namespace Qorv::UI
