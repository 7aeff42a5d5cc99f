#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/cameras/IScenePointerDownHandler.h"

#include <vector>

namespace Qorv {

/// The scene object of one office room: the objects that show its states, doors, walls and work
/// places. Designer fields: "states", "doors", "wallsFull", "wallsPart", "workSpaces".
class RoomView : public SceneBehaviourBase, public Engine::IScenePointerDownHandler {
public:
    /// A pointer was pressed on the room's collider: logs the warning "Down on: {0}" with the
    /// object's name.
    void OnPointerDown();
    void OnScenePointerDown() override { OnPointerDown(); }

    void DeclareFields(Engine::FieldVisitor& v);

    std::vector<Engine::Ref<Engine::SceneObject>> states;
    std::vector<Engine::Ref<Engine::SceneObject>> doors;
    std::vector<Engine::Ref<Engine::SceneObject>> wallsFull;
    std::vector<Engine::Ref<Engine::SceneObject>> wallsPart;
    std::vector<Engine::Ref<Engine::SceneObject>> workSpaces;
};

} // namespace Qorv
