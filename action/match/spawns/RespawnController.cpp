/*
 * Keeps the scene's spawn points in lists by team and picks points from them for units to appear
 * at. Points enter through Register and leave through UnRegister; GetPoint and GetNear read a list
 * through List, which first drops destroyed points. GetPoint draws at random and prefers a free
 * spot, while GetNear filters by distance. Init is separate from the picking: it replaces the
 * children of the spawns root with a fresh grid of points between two corners, using physics
 * queries to leave out unsuitable cells.
 */
#include "action/match/spawns/RespawnController.h"

#include "action/units/Spawn.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Qorv {

namespace {

// Occupied draws before one is taken unchecked.
constexpr int MaxChecks = 100;
// The grid tool's ray: from this high above a cell, this long, straight down.
constexpr float RayHeight = 10.0f;
// Starting 10 above the cell, the ray ends 10 below it.
constexpr float RayLength = 20.0f;
// Ground more than this far above or below the start corner is not the map's floor.
constexpr float MaxHeightDifference = 1.0f;
// A cell needs this much room around the point this high above it (a standing unit).
constexpr float ClearRadius = 2.0f;
// Higher than the radius on purpose: the sphere's lowest point is 0.2 above the cell, so flat
// floor at cell height does not count as an obstacle.
constexpr float ClearHeight = 2.2f;
// A laid-out point stands this far above the ground.
constexpr float PointLift = 0.1f;

// The layers units stand on; layers no scene has named add nothing (and say nothing).
int UnitLayers() {
    int mask = 0;
    for (const char* name : {"Player", "Neutral", "Unit"}) {
        const int layer = Engine::LayerMask::NameToLayer(name);
        // An unknown name gives a negative number, which must not be used as a shift. Layers 8 and
        // 10 would give 256 + 1024 = 1280.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

} // namespace

void RespawnController::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, step);
    QORV_FIELD(v, startCorner);
    QORV_FIELD(v, endCorner);
    QORV_FIELD(v, spawnsRoot);
}

// The points belong to the scene: the service goes with it.
void RespawnController::OnCreated() { SaveInstance(); }

void RespawnController::Register(Spawn* spawn) {
    if (!spawn) return;
    // Filed under the team the point has now. UnRegister searches under the team it has then, so
    // the two must match for the point to be found.
    dictionary[spawn->Team()].emplace_back(spawn);
}

void RespawnController::UnRegister(Spawn* spawn) {
    auto it = dictionary.find(spawn ? spawn->Team() : 0);
    if (!spawn || it == dictionary.end()) return;
    // Entries whose point is already destroyed are cleared out along the way.
    std::erase_if(it->second, [spawn](const Engine::Ref<Spawn>& s) { return !s || s.Get() == spawn; });
}

const std::vector<Engine::Ref<Spawn>>* RespawnController::Points(int team) const {
    auto it = dictionary.find(team);
    return it != dictionary.end() ? &it->second : nullptr;
}

std::vector<Engine::Ref<Spawn>>* RespawnController::List(int team) {
    auto it = dictionary.find(team);
    // A team that never had a point is logged; one whose points have all left gives an empty list
    // without a message.
    if (it == dictionary.end()) {
        Engine::Log::Error("Dictionary is not contain " + std::to_string(team), this);
        return nullptr;
    }
    // A point destroyed without leaving is no point.
    std::erase_if(it->second, [](const Engine::Ref<Spawn>& s) { return !s; });
    return &it->second;
}

Engine::SceneObject* RespawnController::GetPoint(int team, float checkDistance) {
    std::vector<Engine::Ref<Spawn>>* list = List(team);
    if (!list || list->empty()) return nullptr;
    const int count = static_cast<int>(list->size());
    const int layers = UnitLayers();
    // Draws may repeat, so a free point can be missed. After 100 occupied draws the last line
    // returns a random point unchecked, so a crowded map still yields a place.
    for (int i = 0; i < MaxChecks; ++i) {
        Engine::SceneObject* point = (*list)[static_cast<size_t>(Engine::Random::Range(0, count))]->Transform();
        if (point && !Engine::Physics::CheckSphere(point->Position(), checkDistance, layers)) return point;
    }
    return (*list)[static_cast<size_t>(Engine::Random::Range(0, count))]->Transform();
}

std::vector<Engine::SceneObject*> RespawnController::GetNear(int team, glm::vec3 position, float radius, int count) {
    std::vector<Engine::SceneObject*> near;
    std::vector<Engine::Ref<Spawn>>* list = List(team);
    if (!list) return near;
    near.reserve(4);
    for (const Engine::Ref<Spawn>& spawn : *list) {
        if (glm::distance(spawn->Position(), position) < radius) near.push_back(spawn->Transform());
        // The limit is tested after adding, so a count of 0 still returns one point if any is in
        // range. Points come in list order, not nearest first.
        if (static_cast<int>(near.size()) >= count && !near.empty()) break;
    }
    return near;
}

// Returns the number of points made, which can be 0, or -1 when the grid cannot be laid out; on -1
// the old points are still there.
int RespawnController::Init() {
    Engine::SceneObject* self = Owner();
    Engine::World* world = self ? self->GetWorld() : nullptr;
    if (!world) return -1;
    if (!startCorner) startCorner.Reset(self->Find("Root/StartCorner"));
    if (!endCorner) endCorner.Reset(self->Find("Root/EndCorner"));
    if (!startCorner || !endCorner) {
        Engine::Log::Error(Description() + ": the grid needs a start and an end corner", this);
        return -1;
    }
    // Written as a negation so that NaN is refused too; the step is a divisor below.
    if (!(step > 0.0f)) {
        Engine::Log::Error(Description() + ": the grid's step must be above 0, not " + std::to_string(step), this);
        return -1;
    }
    if (!spawnsRoot) spawnsRoot.Reset(self->Find("Root/Spawns"));
    if (!spawnsRoot) spawnsRoot.Reset(world->CreateObject("Spawns"));
    Engine::SceneObject* root = spawnsRoot.Get();
    root->SetParent(self);
    // The children are copied first, because destroying them changes the root's own list during
    // the loop.
    const std::vector<Engine::SceneObject*> old = root->Children();
    for (Engine::SceneObject* child : old) world->DestroyImmediate(child);

    const glm::vec3 start = startCorner->Position();
    const glm::vec3 delta = endCorner->Position() - start;
    // Only whole steps count. For a delta of -10 and a step of 4, cellsX is 2 and the columns
    // stand at 0, -4 and -8 from the start corner, short of the end corner.
    const int cellsX = static_cast<int>(std::trunc(std::fabs(delta.x) / step));
    const int cellsZ = static_cast<int>(std::trunc(std::fabs(delta.z) / step));
    const float signX = delta.x < 0.0f ? -1.0f : 1.0f;
    const float signZ = delta.z < 0.0f ? -1.0f : 1.0f;
    int made = 0;
    for (int i = 0; i <= cellsX; ++i) {
        for (int j = 0; j <= cellsZ; ++j) {
            const glm::vec3 cell = start + glm::vec3(step * i * signX, 0.0f, step * j * signZ);
            // When the ray hits nothing, the cell is kept and the point stands at the start
            // corner's height.
            glm::vec3 ground = cell;
            Engine::RaycastHit hit;
            if (Engine::Physics::Raycast(cell + glm::vec3(0.0f, RayHeight, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), hit,
                                         RayLength)) {
                if (std::fabs(hit.point.y - start.y) > MaxHeightDifference) continue;
                ground = hit.point;
            }
            // No layer mask is passed, unlike in GetPoint, and the sphere is placed from the
            // cell's height, not from the ground that was hit.
            if (Engine::Physics::CheckSphere(cell + glm::vec3(0.0f, ClearHeight, 0.0f), ClearRadius)) continue;
            Engine::SceneObject* point =
                world->CreateObject("Spawn_" + std::to_string(i) + "_" + std::to_string(j), root);
            point->SetPosition(ground + glm::vec3(0.0f, PointLift, 0.0f));
            // New points get team -1, which is outside the numbers the match rules count, so they
            // need a real team before a team can use them.
            point->AddComponent<Spawn>()->SetTeam(-1);
            ++made;
        }
    }
    Engine::Log::Warning(Description() + ": laid out " + std::to_string(made) + " spawn points", this);
    return made;
}

} // namespace Qorv
