#include "data/departments/DepartmentView.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace Qorv {

void DepartmentView::Create(ReferenceDepartment& reference, DataDepartment& department) {
    DataRooms* rooms = department.Rooms();
    if (!rooms) {
        Engine::Log::Error(ExtensionMethods::Format("Department '{0}' has no rooms collection", department.Id()), this);
        return;
    }
    if (rooms->Items().empty()) {
        rooms->Add(reference.RoomReference());
        Engine::Log::Error("data.Rooms.Add(reference.RoomReference);", this);
    }
    // Building a room never adds one, but the list is walked by position all the same.
    for (size_t i = 0; i < rooms->Items().size(); ++i)
        if (auto* room = dynamic_cast<DataRoom*>(rooms->Items()[i].get())) CreateRoom(*room);
}

void DepartmentView::CreateRoom(DataRoom& room) {
    ReferenceRoom* reference = room.Reference();
    if (!reference) return; // the lookup has logged the missing designer room
    Engine::World* world = GetWorld();
    if (!world) return;
    Engine::SceneObject* created = Engine::SceneLoader::Instantiate(*world, reference->Template(), roomsRoot.Get());
    if (!created) return; // the loader has logged the template
    created->SetName("(" + room.Id() + ")" + room.ReferenceId());
}

} // namespace Qorv
