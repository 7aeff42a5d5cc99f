#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Ref.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/SphereCollider.h"

#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
class Material;
class SceneObject;
class SphereCollider;
} // namespace Engine

namespace Qorv {
class ColliderInfo;
class DataBool;
class DataLong;
class IAIDispacther;
class IEffectSettings;
class ISoundSettings;
class IUnitController;
namespace BOTS {
class AI;
}
} // namespace Qorv

namespace Qorv::MABBEX {

class CustomizerMabbex;
class DataUnitMabbex;
class PlayerMabbex;

/// The action sphere of a band leader (the child "ActionSphere"): the trigger that takes in the
/// free walkers entering it, and the keeper of the band's rules of growth. SetMine takes a unit
/// into the band: it kills a lone unshielded leader (attack contacts only), steals a member of a
/// strictly smaller unshielded band, or recruits a free walker; then the unit follows a point of
/// the band, wears its skin and team, and its attack sphere fights for it.
///
/// Follow points stand in rings around the leader, made as they are first needed: 8 points on the
/// first ring, 4 more on each next one, 1.5 m further out a ring and pushed back 0.75 m a ring,
/// never closer than 3 m. A point a member leaves is given to the next unit before a new one is made.
class Recruiter : public SceneBehaviourBase, public Engine::ITouchHandler {
public:
    /// Followers in a row of the base page's display group, and their spacing (m).
    static constexpr int RowLength = 6;
    static constexpr float Spacing = 2.0f;
    /// The nearest a follow point stands to the leader (m).
    static constexpr float MinPointDistance = 3.0f;

    /// The offset of the display group's follower of index i from the leader, in the leader's
    /// frame (x right, z forward).
    static glm::vec3 FormationOffset(int index);

    /// The skin and material recruits take.
    void SetData(DataUnitMabbex* skin, std::shared_ptr<Engine::Material> value);
    /// Takes the leader's controller and band from the parents and the sphere from its object.
    void Init();

    /// Takes a unit into the band; the unit's follow point, or nullptr when it is not taken.
    /// attack: the contact came from an attack sphere (it may kill and steal); else only a free
    /// walker is taken.
    Engine::SceneObject* SetMine(ColliderInfo* other, bool attack);
    /// A free point when there is one (it stays free until a unit takes it), else a new point.
    Engine::SceneObject* NextPosition();
    /// Frees a follow point; one that is not this recruiter's is ignored.
    void Remove(Engine::SceneObject* point);

    /// A free walker entering the sphere is recruited.
    void OnTouchEnter(Engine::Collider& other) override;

    int Kills() const { return kills; }
    PlayerMabbex* Player() const { return player.Get(); }
    IUnitController* PController() const { return pController.Get(); }
    BOTS::AI* AI() const;
    CustomizerMabbex* Customizer() const { return customizer.Get(); }
    Engine::SphereCollider* Collider() const { return sphere.Get(); }
    IAIDispacther* AIDispacther();
    DataUnitMabbex* DataUnit() const { return dataUnit.Get(); }
    std::shared_ptr<Engine::Material> Material() const { return material; }
    /// The action sphere's radius (0 without a sphere).
    float Radius() const;
    void SetRadius(float radius);
    /// Follow points with a member on them.
    int TakenPoints() const { return static_cast<int>(points.size()); }
    /// Every follow point made, in the order made.
    std::vector<Engine::SceneObject*> Positions() const;
    /// The free points, the next one given first.
    std::vector<Engine::SceneObject*> FreePositions() const;

protected:
    void OnStarted() override;

private:
    Engine::SceneObject* CreatePoint();
    // The kill step: whether the victim's band died.
    bool Kill(ColliderInfo* other, PlayerMabbex* victim);
    bool KillerIsPlayer() const;
    void Vibrate(int64_t milliseconds);
    void PlaySound(int target, glm::vec3 at);
    void PlayEffect(int target, glm::vec3 at);
    void Bump(DataLong* counter, int64_t by);
    PlayerMabbex* BandOf(IUnitController* leader) const;

    int kills = 0;
    int positionsInLine = 7;
    float positionsSize = 1.5f;
    std::unordered_map<const Engine::SceneObject*, Engine::Ref<IUnitController>> points;
    std::vector<Engine::Ref<Engine::SceneObject>> positions;
    Engine::Ref<DataUnitMabbex> dataUnit;
    Engine::Ref<CustomizerMabbex> customizer;
    std::shared_ptr<Engine::Material> material;
    Engine::Ref<ISoundSettings> soundSettings;
    Engine::Ref<IEffectSettings> effectSettings;
    Engine::Ref<IUnitController> pController;
    Engine::Ref<PlayerMabbex> player;
    Engine::Ref<Engine::SceneObject> pointsRoot;
    int currentCount = -1;
    int currentLine = 1;
    Engine::Ref<ColliderInfo> colliderInfo;
    Engine::Ref<DataLong> dataRecruits;
    Engine::Ref<DataLong> dataRecruitsSession;
    Engine::Ref<DataLong> dataKills;
    Engine::Ref<DataLong> dataKillsSession;
    Engine::Ref<DataLong> dataSteals;
    Engine::Ref<DataLong> dataStealsSession;
    bool vibrate = false;
    std::vector<Engine::Ref<Engine::SceneObject>> freeTranforms;
    Engine::Ref<Engine::SphereCollider> sphere;
    Engine::Ref<IAIDispacther> aiDispacther;
};

} // namespace Qorv::MABBEX
