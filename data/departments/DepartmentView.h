#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "data/departments/DataDepartment.h"
#include "data/departments/DataRoom.h"
#include "data/departments/ReferenceDepartment.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Qorv {

/// The scene object of one office department (its template carries this view): builds one room
/// object per room of the department. Designer field: "roomsRoot".
class DepartmentView : public SceneBehaviourBase {
public:
    /// Gives a department without rooms its first room (the designer's RoomReference), then
    /// builds the room objects.
    void Create(ReferenceDepartment& reference, DataDepartment& department);
    /// Builds the room's object from its designer template under roomsRoot, named
    /// "(" + room id + ")" + designer id.
    void CreateRoom(DataRoom& room);

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, roomsRoot); }

    /// Parent of the room objects (none: they become roots).
    Engine::Ref<Engine::SceneObject> roomsRoot;
};

} // namespace Qorv
