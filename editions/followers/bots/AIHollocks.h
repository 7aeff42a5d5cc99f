#pragma once

#include "action/units/bots/AI.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

#include <array>
#include <string>

namespace Engine {
class Collider;
class SceneObject;
} // namespace Engine

namespace Qorv {
class IUnitController;
namespace MABBEX {
class PlayerMabbex;
}
} // namespace Qorv

namespace Qorv::BOTS {

/// The brain of the follower round's bots: free walkers and rival band leaders (members only
/// follow their point). It replaces the base brain's search:
/// - a walker strolls to one of its nearby spawn points, 5 s at a time;
/// - a leader looks for walkers in rings of its search distance (1 to 19 times it), or, when
///   its last target was a walker and its band holds at least AgressionCount units, for a
///   smaller living band in rings of 30 m (1 to 9 times), and chases what it found for 13 s;
///   a very aggressive leader (above 200) heads for a random free spot one search in two, and
///   so does one that found nothing.
/// While it chases a band it listens to that band's changes and drops the chase as soon as the
/// band is no longer smaller than its own, or dies. Searches look into a buffer of 8 colliders.
class AIHollocks : public AI {
public:
    /// The buffer of a sphere search: a ring holding more is cut to this.
    static constexpr int BufferSize = 8;
    /// Rings of the walker search, and of the band search with its ring width (m).
    static constexpr int NeutralRings = 19;
    static constexpr int EnemyRings = 9;
    static constexpr float EnemyRingWidth = 30.0f;
    /// Seconds of a follow: a walker's stroll, a leader's chase, a leader's way to a free spot.
    static constexpr float StrollTime = 5.0f;
    static constexpr float ChaseTime = 13.0f;
    static constexpr float SpotTime = 10.0f;
    /// A leader's attack distance while it hunts walkers (m).
    static constexpr float HuntDistance = 7.0f;

    explicit AIHollocks(Engine::SceneObject* unitObject);
    ~AIHollocks() override;

    /// Finds the next target and files its follow; true when something was filed.
    bool Search(bool enemy) override;
    /// A random one of the brain's spawn points, or nullptr.
    Engine::SceneObject* GetSpawn();
    /// A free neutral spawn point, followed for 10 s; nullptr when there is none.
    Engine::SceneObject* GetRandomSpawn();
    /// A random walker of the nearest ring that holds one, or nullptr.
    IUnitController* GetNeutral();
    /// The leader of the first smaller living band found ring by ring, or nullptr.
    IUnitController* GetEnemy();
    /// The chased band changed: the chase goes when it is no longer smaller or it died.
    void OnChangePlayer();
    /// Stops listening to the chased band.
    void OnDestroyed() override;

    Engine::SceneObject* TargetTransform() const { return targetTransform.Get(); }
    const std::string& TargetName() const { return targetName; }
    MABBEX::PlayerMabbex* PlayerMabbexTarget() const;
    int EnemiesFinded() const { return enemiesFinded; }
    bool FindEnemy() const { return findEnemy; }

private:
    // The band this brain leads, or nullptr.
    MABBEX::PlayerMabbex* OwnBand();
    void StopChase();
    void SetTarget(Engine::SceneObject* target);
    // Fills the buffer with the colliders of a layer mask within radius; the number found.
    int Collect(float radius, int mask);

    std::string targetName;
    Engine::Ref<Engine::SceneObject> targetTransform;
    int enemiesMask = 0;
    int neutralMask = 0;
    Engine::Ref<MABBEX::PlayerMabbex> playerMabbexTarget;
    Engine::Connection chase;
    std::array<Engine::Collider*, BufferSize> colliders{};
    int enemiesFinded = -1;
};

} // namespace Qorv::BOTS
