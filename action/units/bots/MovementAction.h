#pragma once

#include "action/units/bots/AIActionBase.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv::BOTS {

/// Walks to a point along the navigation path; ends on arrival within stopDistance.
class MovementAction : public AIActionBase {
public:
    MovementAction(AI* owner, glm::vec3 point, float stopDistance)
        : AIActionBase(owner), point(point), stopDistance(stopDistance) {}
    AIAction ActionType() const override { return AIAction::Movement; }
    /// Begins, and asks for a path to the new point at once.
    void Begin() override;
    void Process() override;
    std::string ToString() const override;

    glm::vec3 point;
    float stopDistance;
};

} // namespace Qorv::BOTS
