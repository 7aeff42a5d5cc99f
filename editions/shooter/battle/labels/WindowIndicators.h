#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"
#include "action/match/labels/ItemContext.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <vector>

namespace Qorv::UI {

/// The battle window of the world-anchored labels. After the window's own reaction:
/// - Hit with a point, a damage and a scene object (the hit points' line to the UI service) makes
///   a damage number (ItemDamageContext) under `root` with [camera, point, damage, object];
/// - HighlighlerCreated [IHighlightable, bool always shown, IDamageHandler] makes a name label
///   (ItemLoginContext) under the window with those three.
/// The camera is the main camera service's, taken on first use. At every page change the items it
/// made whose unit went are destroyed: a hidden item does not follow its unit, so it would not see
/// it go (the battle's end destroys the units before the lobby's page comes).
///
/// Designer fields after the window's: "root", "camera".
class WindowIndicators : public Window {
public:
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::Camera> camera;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, camera);
    }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

private:
    Engine::Camera* Camera();
    void Made(IUIItem* item);
    /// Destroys the items whose target went.
    void DropOrphans();

    std::vector<Engine::Ref<ItemContext>> made;
};

} // namespace Qorv::UI
