#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "editions/kids/drag/IDraggableObject.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

#include <glm/glm.hpp>

namespace Qorv::UI {

/// The kids' drag panel: on Message::DragEvent with an item it comes to the front, shows the item's
/// icon, takes the item under root (keeping its place on screen) and follows the pointer every
/// frame; its moving frame is shown exactly while an item is carried.
///
/// Designer fields after UIBase's: "rect" (the moving frame), "icon", "drag" (false), "root".
class PanelDragZivida : public UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::RectTransform> rect;
    Engine::Ref<Engine::UI::Image> icon;
    bool drag = false;
    Engine::Ref<Engine::SceneObject> root;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, rect);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, drag);
        QORV_FIELD(v, root);
    }

    /// "[PanelDrag] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void OnDragEvent(ZIVIDA::IDraggableObject* item);
    ZIVIDA::IDraggableObject* Current() const { return current.Get(); }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Follow();

    Engine::Ref<ZIVIDA::IDraggableObject> current;
    glm::vec3 localPos{0.0f};
};

} // namespace Qorv::UI
