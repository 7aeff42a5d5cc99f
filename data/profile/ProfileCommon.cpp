#include "data/profile/ProfileCommon.h"

#include "engine/SceneObject.h"

namespace Qorv {

std::string ProfileCommon::Description() const {
    return "[StaticPattern] " + (Owner() ? Owner()->Name() : std::string());
}

void ProfileCommon::Reaction(Qorv::Message, const MessageParameters&) {}

void ProfileCommon::WatchDepartments() {
    // A department added or read anew brings rooms that are not hooked yet: look again at every
    // change of the departments.
    Watch(departments, [this] {
        OnChanged();
        WatchDepartments();
    });
    for (const auto& record : departments.Items()) {
        auto* department = dynamic_cast<DataDepartment*>(record.get());
        if (!department || !department->Rooms()) continue;
        // The rooms are saved inside their department: their change is one of the departments.
        Watch(*department->Rooms(), [this] { departments.Send(); });
    }
}

void ProfileCommon::Deserealize(const Engine::ValueDict& dictionary) {
    ReadCollections(dictionary);
    WatchDepartments();
    Event(Qorv::Message::ProfileLoaded, {&resources, &departments});
}

void ProfileCommon::Subscribe() {
    // First, so that the departments get their own handler rather than the plain one of the base.
    WatchDepartments();
    ProfileBase::Subscribe();
}

} // namespace Qorv
