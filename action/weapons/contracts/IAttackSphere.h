#pragma once

namespace Engine {
class Collider;
}

namespace Qorv {

/// The attack sphere of a follower-edition unit: a child of the unit whose trigger collider is the
/// unit's record collider. The edition implements it.
class IAttackSphere {
public:
    virtual ~IAttackSphere() = default;
    /// The collider of the sphere's own object, or nullptr.
    virtual Engine::Collider* Collider() const = 0;
};

} // namespace Qorv
