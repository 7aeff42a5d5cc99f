#pragma once

#include "action/units/contracts/IRespawnController.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <map>
#include <vector>

namespace Qorv {

class Spawn;

/// The spawn points of the loaded map by team (StaticType::RespawnController; it lives with its
/// scene). Points join when they start and leave when destroyed. GetPoint draws a point of the
/// team at random until one has no unit (a collider of the layers "Player", "Neutral" or "Unit")
/// within the distance; after 100 occupied draws it gives the next draw unchecked. A team that
/// never registered a point logs "Dictionary is not contain {team}" and gets none (GetNear: an
/// empty list); one whose points all left gets none without a line.
///
/// Init is the grid tool (a designer step run offline, never in play: the qorv_spawn_grid command
/// runs it over a scene and writes the points into the file, see SpawnGridFile): it lays
/// out neutral points (team -1) "step" metres apart over the area between "startCorner" and
/// "endCorner" (else the children "Root/StartCorner" and "Root/EndCorner"), under "spawnsRoot"
/// (else "Root/Spawns", else a new "Spawns"), after clearing that root. A cell is left out when
/// the ground below it lies more than 1 m above or below the start corner, or a collider of any
/// layer lies within 2 m of the point 2.2 m above it; a cell with no ground below it keeps its
/// point at the cell's own height. Designer fields: "step" (10), "startCorner", "endCorner",
/// "spawnsRoot".
class RespawnController : public StaticBehaviour, public IRespawnController {
public:
    float step = 10.0f;
    Engine::Ref<Engine::SceneObject> startCorner;
    Engine::Ref<Engine::SceneObject> endCorner;
    Engine::Ref<Engine::SceneObject> spawnsRoot;

    void DeclareFields(Engine::FieldVisitor& v);

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RespawnController; }

    Engine::SceneObject* GetPoint(int team, float checkDistance) override;
    void Register(Spawn* spawn) override;
    void UnRegister(Spawn* spawn) override;
    std::vector<Engine::SceneObject*> GetNear(int team, glm::vec3 position, float radius, int count) override;

    /// The grid tool: the number of points laid out (-1 when the corners are missing).
    int Init();
    /// The registered points of a team (destroyed ones read as empty), or nullptr.
    const std::vector<Engine::Ref<Spawn>>* Points(int team) const;

protected:
    void OnCreated() override;

private:
    // The team's list, or nullptr after the error line.
    std::vector<Engine::Ref<Spawn>>* List(int team);

    std::map<int, std::vector<Engine::Ref<Spawn>>> dictionary;
};

} // namespace Qorv
