#pragma once

#include "engine/Behaviour.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

#include <glm/glm.hpp>

namespace Engine {

/// How carefully an agent would steer around other agents. Kept as designer data: agents do not
/// avoid each other yet.
QORV_ENUM(ObstacleAvoidanceType, int, NoObstacleAvoidance = 0, LowQualityObstacleAvoidance = 1,
          MedQualityObstacleAvoidance = 2, GoodQualityObstacleAvoidance = 3, HighQualityObstacleAvoidance = 4)

/// Walks its object over the current world's navigation mesh: SetDestination computes a path at
/// once (no path is ever pending) and every frame the object moves along its corners, speeding up
/// by acceleration up to speed, braking (with autoBraking) so that it comes to rest at
/// stoppingDistance from the end, and turning towards where it goes at angularSpeed. The object's
/// position is the agent's feet plus baseOffset upwards. Without a path, stopped, disabled or
/// inactive, the agent leaves its object alone.
class NavMeshAgent : public Behaviour {
public:
    /// Top speed (metres a second).
    float speed = 3.5f;
    /// Turning speed (degrees a second).
    float angularSpeed = 120.0f;
    /// Speeding up and braking (metres a second, a second); 0 never starts.
    float acceleration = 8.0f;
    /// The agent comes to rest this far from the end of its path.
    float stoppingDistance = 0.0f;
    /// Slows down before the end instead of arriving at full speed.
    bool autoBraking = true;
    /// Size of the agent (data for the bake settings and for drawing).
    float radius = 0.5f;
    float height = 2.0f;
    /// Height of the object above the agent's feet.
    float baseOffset = 0.0f;
    /// Avoidance of other agents (data only).
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    /// Areas the agent's paths may cross (bit 1 << area).
    int areaMask = NavMesh::AllAreas;
    /// Moves and turns the object (false: the agent computes but leaves the object where it is).
    bool updatePosition = true;
    bool updateRotation = true;
    /// Holds the agent where it is; its path is kept and followed again once cleared.
    bool isStopped = false;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, speed);
        QORV_FIELD(v, angularSpeed);
        QORV_FIELD(v, acceleration);
        QORV_FIELD(v, stoppingDistance);
        QORV_FIELD(v, autoBraking);
        QORV_FIELD(v, radius);
        QORV_FIELD(v, height);
        QORV_FIELD(v, baseOffset);
        QORV_FIELD(v, obstacleAvoidanceType);
        QORV_FIELD(v, areaMask);
        QORV_FIELD(v, updatePosition);
        QORV_FIELD(v, updateRotation);
        QORV_FIELD(v, isStopped);
    }

    /// Computes a path from the agent's feet to target and follows it from the next frame. False
    /// (the agent keeps the path it had) without a mesh, with the agent off the mesh or the target
    /// too far from it. An unreachable target gives a partial path to the nearest point (true).
    bool SetDestination(glm::vec3 target);
    /// Puts the agent's feet on the mesh point nearest to position, dropping its path and speed.
    /// False (nothing changes) when the mesh has no point near position.
    bool Warp(glm::vec3 position);
    /// Drops the path; the agent stands.
    void ResetPath();
    /// A path from the agent's feet to target, as SetDestination would take, into path.
    bool CalculatePath(glm::vec3 target, NavMeshPath& path) const;

    /// The target of the last SetDestination that gave a path.
    glm::vec3 destination() const { return target; }
    /// Distance left along the path from the agent's feet to its end; 0 without a path.
    float remainingDistance() const;
    /// True while the agent has a path (also once it came to rest at its end).
    bool hasPath() const { return !currentPath.Corners().empty(); }
    /// Paths are computed at once: never pending.
    bool pathPending() const { return false; }
    /// Status of the current path (invalid without one).
    NavMeshPathStatus pathStatus() const { return currentPath.status(); }
    /// The current path.
    const NavMeshPath& path() const { return currentPath; }
    /// The corner the agent walks to now (its feet without a path).
    glm::vec3 steeringTarget() const;
    /// Velocity of the last frame.
    glm::vec3 velocity() const { return currentVelocity; }
    /// True when the current world's mesh has a point near the agent's feet.
    bool isOnNavMesh() const;

protected:
    void OnFrame() override;
    void OnDisabled() override { currentVelocity = glm::vec3(0.0f); }

private:
    // The agent's feet: the object's position minus baseOffset (or the agent's own position while
    // it does not move its object).
    glm::vec3 Feet() const;
    void PlaceFeet(glm::vec3 feet);

    NavMeshPath currentPath;
    // Index of the corner the agent walks to.
    size_t nextCorner = 0;
    glm::vec3 target{0.0f};
    glm::vec3 currentVelocity{0.0f};
    // Where the agent is while updatePosition is off.
    glm::vec3 simulatedFeet{0.0f};
    bool hasSimulatedFeet = false;
};

} // namespace Engine
