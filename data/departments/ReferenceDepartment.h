#pragma once

#include "data/departments/DepartmentType.h"
#include "data/reference/Reference.h"
#include "data/reference/ReferenceUpgrades.h"
#include "data/settings/Settings.h"

#include <memory>
#include <string>

namespace Qorv {

/// An office department: its kind, parameters, upgrades and the room it starts with
/// (ReferenceType::Department). Designer fields after the base's: "departmentType", "settings",
/// "upgrades", "roomReference". JSON keys: those of Reference.
class ReferenceDepartment : public Reference {
public:
    /// The parameter set, or nullptr while it has none.
    Qorv::Settings* Settings() const { return settings.get(); }
    /// Designer id of the department's first room.
    const std::string& RoomReference() const { return roomReference; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    DepartmentType departmentType = DepartmentType::None;
    std::shared_ptr<Qorv::Settings> settings;
    ReferenceUpgrades upgrades;
    std::string roomReference;
};

} // namespace Qorv
