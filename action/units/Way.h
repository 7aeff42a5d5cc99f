#pragma once

#include "action/units/PatrolMode.h"
#include "action/units/Waypoint.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Qorv {

/// A path a designer lays out in a scene: an object tagged "Way" whose children are its
/// waypoints, walked in child order. The list is built on first read and kept for the way's life.
class Way : public SceneBehaviourBase {
public:
    /// How the way is meant to be walked; walkers read it.
    PatrolMode mode = PatrolMode::PingPong;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, mode); }

    /// The waypoints in order, each numbered with its place (Index 0 first). Built at the first
    /// read that finds any and returned unchanged afterwards, even when children are added later:
    /// - the Waypoint components of the way's own object and of its active descendants, the own
    ///   object first, then depth first in child order;
    /// - when there are none, one per direct child (active or not), in child order: the child's
    ///   Waypoint, or one added to it.
    /// A way without children stays empty and looks again at the next read. An entry whose
    /// object was destroyed since reads as empty; the others keep their places and numbers.
    const std::vector<Engine::Ref<Waypoint>>& Waypoints();
    /// The designer's patrol mode.
    PatrolMode Mode() const { return mode; }
    /// The waypoint whose stored position is nearest to position (straight-line distance); of
    /// equal distances the earliest in the list. nullptr for a way without (live) waypoints.
    Waypoint* GetNear(glm::vec3 position);
    /// The Index of GetNear(position), or 0 when there is none.
    int GetNearIndex(glm::vec3 position);
    /// The object's name and the number of waypoints: "Lane1(4)".
    std::string ToString();

private:
    std::vector<Engine::Ref<Waypoint>> waypoints;
};

} // namespace Qorv
