#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

class IDraggableObject;

/// The drag ghost: a panel that shows the dragged object's icon under the pointer. It hears
/// Message::DragEvent through the UI service: with an object it comes to the front of its
/// siblings, shows the picture loaded from the object's Icon (keeping its picture when the
/// resources loader has none) and follows the pointer every frame, in canvas units; with none it
/// hides its icon and stops following.
///
/// Designer fields after UIBase's: "rect" (the rectangle that follows the pointer), "icon" (the
/// image of the dragged object's picture), "drag" (false).
class PanelDrag : public UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::RectTransform> rect;
    Engine::Ref<Engine::UI::Image> icon;
    /// Following the pointer.
    bool drag = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, rect);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, drag);
    }

    /// "[PanelDrag] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// DragEvent: the drag step with the first dragged object of the parameters (none when there is
    /// none).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    /// Subscribes to the UI service.
    void OnStarted() override;
    /// While dragging: rect's anchored position follows the pointer (ExtensionMethods::ToUI).
    void OnFrame() override;
    /// Leaves the UI service.
    void OnDestroyed() override;

private:
    void DragStep(IDraggableObject* dragged);
};

} // namespace Qorv::UI
