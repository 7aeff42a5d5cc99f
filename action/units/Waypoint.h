#pragma once

#include "action/units/WaypointType.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

namespace Qorv {

/// One point of a way, on a child object of the way. Its number is given by the way; its position
/// is the object's world position when the waypoint was created and does not follow the object
/// afterwards, so walkers aim at where the designer laid the point out.
class Waypoint : public SceneBehaviourBase {
public:
    /// Place in its way's list (0 first); -1 until the way numbers it.
    int index = -1;
    /// Role of the point, set by the designer.
    WaypointType type = WaypointType::None;

    // Written "waypointType" in files, where "type" names the component.
    void DeclareFields(Engine::FieldVisitor& v) { v.Field("waypointType", type); }

    /// The designer's role of the point.
    WaypointType Type() const { return type; }
    /// The number given by the way; -1 before.
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    /// The stored world position.
    glm::vec3 Position() const { return position; }
    void SetPosition(glm::vec3 value) {
        position = value;
        placed = true;
    }
    /// False while no position was taken or set: a waypoint on an object that has never been
    /// active is not created yet and holds the origin.
    bool HasPosition() const { return placed; }

protected:
    /// Takes the object's world position.
    void OnCreated() override;

private:
    glm::vec3 position{0.0f};
    bool placed = false;
};

} // namespace Qorv
