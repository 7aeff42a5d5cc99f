#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Object.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Material;
class SceneObject;
class SphereCollider;
} // namespace Engine

namespace Qorv::MABBEX {

class DataUnitMabbex;

/// The action sphere of a band leader (the child "ActionSphere"): the trigger sphere that reaches
/// the walkers the band may take in, the skin and team material its recruits are dressed in, and
/// the follow points its members walk to. The points stand in the band's formation behind the
/// leader: rows of six, 2 m apart, the rows 2 m apart, made as they are first taken.
class Recruiter : public SceneBehaviourBase {
public:
    /// Followers in a row, and the spacing of followers and rows (m).
    static constexpr int RowLength = 6;
    static constexpr float Spacing = 2.0f;

    /// The offset of the follow point of index i from the leader, in the leader's frame (x right,
    /// z forward).
    static glm::vec3 FormationOffset(int index);

    /// The skin and material recruits take.
    void SetData(DataUnitMabbex* skin, std::shared_ptr<Engine::Material> value);
    /// Finds the sphere on its object.
    void Init();

    DataUnitMabbex* DataUnit() const { return dataUnit.Get(); }
    std::shared_ptr<Engine::Material> Material() const { return material; }
    Engine::SphereCollider* Sphere() const { return sphere.Get(); }
    /// The action sphere's radius (0 without a sphere).
    float Radius() const;
    void SetRadius(float radius);

    /// The first free follow point, made under the leader when there is none yet.
    Engine::SceneObject* TakePoint();
    /// Frees a follow point; one that is not this recruiter's is ignored.
    void Remove(Engine::SceneObject* point);
    /// Follow points taken now.
    int TakenPoints() const;

private:
    Engine::Ref<Engine::SphereCollider> sphere;
    Engine::Ref<DataUnitMabbex> dataUnit;
    std::shared_ptr<Engine::Material> material;
    struct Point {
        Engine::Ref<Engine::SceneObject> object;
        bool taken = false;
    };
    std::vector<Point> points;
};

} // namespace Qorv::MABBEX
