#pragma once

#include "action/units/contracts/INavigation.h"
#include "action/units/navigation/NavigationMaskSettings.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/navigation/NavMeshPath.h"

#include <string>
#include <vector>

namespace Qorv {

/// The navigation service over the scene's navigation mesh (StaticType::Navigation). Each brain
/// that asks gets a path object of its own, reused by its later queries; a brain that is destroyed
/// is forgotten (its entry goes at the next query). Paths cross every area of the mesh.
///
/// Designer field: "settings" (NavigationMaskSettings rows, not applied to queries).
class NavigationSystemNavMesh : public StaticBehaviour, public virtual INavigation {
public:
    std::vector<NavigationMaskSettings> settings;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, settings); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Navigation; }

    /// The corners of a path from origin to point (start first, end last); empty without a path.
    std::vector<glm::vec3> GetWay(glm::vec3 origin, glm::vec3 point, IAI* ai) override;
    /// Copies as many corners as fit into way and gives how many; 0 (way untouched) without a path.
    int GetWayNonAlloc(glm::vec3 origin, glm::vec3 point, IAI* ai, std::span<glm::vec3> way) override;
    /// The nearest point of the mesh's "Walkable" area within 5 units; point itself when none.
    glm::vec3 GetPoint(glm::vec3 point) override;

    /// Brains that hold a path object now (destroyed ones not counted).
    int PathCount() const;
    /// The path object of a brain, or nullptr when it has none.
    const Engine::NavMeshPath* PathOf(const IAI* ai) const;

    /// The nearest point of the mesh's "Walkable" area within 5 units of point; point itself when none.
    static glm::vec3 NearestWalkable(glm::vec3 point);

private:
    struct Entry {
        const IAI* key = nullptr;
        Engine::Ref<IAI> brain;
        Engine::NavMeshPath path;
    };
    // The brain's path: found, or made for it; expired brains are dropped first.
    Engine::NavMeshPath& PathFor(IAI* ai);
    bool Query(glm::vec3 origin, glm::vec3 point, IAI* ai, Engine::NavMeshPath*& path);

    std::vector<Entry> pathes;
    // Queries on behalf of no brain share this one.
    Engine::NavMeshPath shared;
};

} // namespace Qorv
