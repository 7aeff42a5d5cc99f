/*
 * Reacts to drag messages by showing a moving frame with the item's icon and taking the item under
 * another parent. OnStarted subscribes to the UI channel and OnDestroyed unsubscribes; in between,
 * Reaction passes each DragEvent to OnDragEvent, where an item starts the carry and null ends it.
 * The drag flag set there makes OnFrame move the frame to the pointer.
 */
#include "editions/kids/drag/PanelDragZivida.h"

#include "content/SpriteAsset.h"
#include "core/utilities/ExtensionMethodsUI.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/registry/StaticType.h"
#include "editions/kids/drag/KidsTransforms.h"
#include "engine/SceneObject.h"
#include "engine/ui/Input.h"

namespace Qorv::UI {

std::string PanelDragZivida::Description() const { return "[PanelDrag] " + Name(); }

void PanelDragZivida::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void PanelDragZivida::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void PanelDragZivida::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void PanelDragZivida::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::DragEvent) return;
    OnDragEvent(ExtensionMethods::Get<ZIVIDA::IDraggableObject*>(parameters, 0));
}

void PanelDragZivida::Follow() {
    if (Engine::UI::RectTransform* frame = rect.Get())
        frame->SetAnchoredPosition(
            glm::vec2(ExtensionMethods::ToUI(glm::vec3(Engine::UI::Input::PointerPosition(), 0.0f))));
}

void PanelDragZivida::OnDragEvent(ZIVIDA::IDraggableObject* item) {
    if (item) {
        if (Owner()) Owner()->SetAsLastSibling();
        if (Engine::UI::Image* picture = icon.Get()) {
            IResourcesLoader* loader = ResourcesLoader();
            if (Qorv::SpriteAsset* sprite = loader ? loader->Load<Qorv::SpriteAsset>(item->Icon()) : nullptr)
                picture->SetSprite(sprite->Sprite());
        }
        if (Engine::UI::RectTransform* itemRect = item->Rect()) {
            // The frame is placed before it is activated, so it does not appear at its previous
            // position.
            Follow();
            if (rect) rect->Owner()->SetActive(true);
            // The item goes under root when that is set, else under the frame's object, else under
            // the panel itself.
            Engine::SceneObject* under = root ? root.Get() : (rect ? rect->Owner() : Owner());
            ZIVIDA::ReparentKeepingPlace(itemRect->Owner(), under);
            localPos = itemRect->Owner()->LocalPosition();
            // Keeping the world place can leave a depth offset under the new parent; it is
            // flattened here.
            localPos.z = 0.0f;
            itemRect->Owner()->SetLocalPosition(localPos);
        }
    }
    current.Reset(item);
    drag = item != nullptr;
    if (Engine::UI::RectTransform* frame = rect.Get()) frame->Owner()->SetActive(drag);
}

void PanelDragZivida::OnFrame() {
    if (drag) Follow();
}

} // namespace Qorv::UI
