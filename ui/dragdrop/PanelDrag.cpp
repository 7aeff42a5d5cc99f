/*
 * Shows the dragged object's icon under the pointer, driven by messages and frames. The panel
 * subscribes to the UI service when it starts and leaves when it is destroyed; in between, each
 * DragEvent goes to DragStep, which sets the drag flag that OnFrame tests before moving the
 * rectangle.
 */
#include "ui/dragdrop/PanelDrag.h"

#include "content/SpriteAsset.h"
#include "core/utilities/ExtensionMethodsUI.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/registry/StaticType.h"
#include "engine/SceneObject.h"
#include "engine/ui/Input.h"
#include "ui/dragdrop/IDraggableObject.h"

namespace Qorv::UI {

std::string PanelDrag::Description() const { return "[PanelDrag] " + Name(); }

void PanelDrag::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void PanelDrag::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void PanelDrag::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void PanelDrag::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::DragEvent) return;
    DragStep(ExtensionMethods::Get<IDraggableObject*>(parameters, 0));
}

void PanelDrag::DragStep(IDraggableObject* dragged) {
    Engine::UI::Image* image = icon.Get();
    if (!dragged) {
        drag = false;
        // Only the icon's object is switched off, not the panel's own through Owner(), as the
        // panel must still hear the next DragEvent.
        if (image) image->Owner()->SetActive(false);
        return;
    }
    Owner()->SetAsLastSibling();
    if (image) {
        // The picture is set before the icon is activated below, so a newly loaded one is in place
        // when the icon appears.
        IResourcesLoader* loader = ResourcesLoader();
        if (Qorv::SpriteAsset* picture = loader ? loader->Load<Qorv::SpriteAsset>(dragged->Icon()) : nullptr)
            image->SetSprite(picture->Sprite());
    }
    drag = true;
    if (image) image->Owner()->SetActive(true);
}

void PanelDrag::OnFrame() {
    if (!drag) return;
    Engine::UI::RectTransform* target = rect.Get();
    if (!target) return;
    const glm::vec2 pointer = Engine::UI::Input::PointerPosition();
    // The pointer position has no depth; the zero only fills the vector ToUI takes, and the result
    // is cut back to two components.
    target->SetAnchoredPosition(glm::vec2(ExtensionMethods::ToUI(glm::vec3(pointer, 0.0f))));
}

} // namespace Qorv::UI
