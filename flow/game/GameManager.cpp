/*
 * Keeps the list of unit controllers and the current one, and searches the list for targets. The
 * references are weak, so each query first goes through Units, which resolves them and skips the
 * dead ones. GetAngleTech picks by direction within a range, GetNearTech by distance alone. The
 * remaining hooks return fixed neutral answers or do nothing until a derived class overrides them.
 */
#include "flow/game/GameManager.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUnit.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Qorv {

namespace {

// The greatest distance at which GetAngleTech considers a unit; exactly 60 still counts.
// GetNearTech has no such limit.
constexpr float kAngleTechRange = 60.0f;

// A null unit, or one without a scene object, is treated as standing at the world origin, so the
// searches can still measure and return it.
glm::vec3 PositionOf(IUnit* unit) {
    Engine::SceneObject* object = unit ? unit->Transform() : nullptr;
    return object ? object->Position() : glm::vec3(0.0f);
}

} // namespace

void GameManager::OnStarted() {
    StaticBehaviour::OnStarted();
    // Reaction is empty here, so this subscription matters only to a derived class that overrides
    // it.
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void GameManager::Reaction(Qorv::Message, const MessageParameters&) {}

IUnit* GameManager::Current() const { return current.Get(); }

Engine::SceneObject* GameManager::CurrentTransform() const {
    IUnit* unit = current.Get();
    return unit ? unit->Transform() : nullptr;
}

int GameManager::GetPosition(IPlayer*) { return -1; }
int GameManager::GetEffect(int) { return -1; }
Engine::Material* GameManager::GetMaterial(int) { return nullptr; }
glm::vec4 GameManager::GetColor(int) { return glm::vec4(1.0f); }

IUnit* GameManager::PrepareToBattle(Engine::SceneObject*, const std::string&, bool, int) {
    return nullptr;
}

void GameManager::SetCurrent(IUnit* controller) {
    // Stored before the event goes out, so a Choose subscriber that asks Current gets the new
    // unit. A null controller clears the choice; the log then has an empty name and the message
    // carries two null pointers.
    current.Reset(controller);
    Engine::SceneObject* object = controller ? controller->Transform() : nullptr;
    const std::string name = controller ? controller->Name() : std::string();
    Engine::Log::Info("Set current: [<color=cyan>" + name + "</color>]", object);
    Event(Qorv::Message::Choose, MessageParameters(controller, object));
}

void GameManager::AddController(IUnit* unit) {
    if (unit) units.emplace_back(unit);
}

void GameManager::AddPlayer(Engine::SceneObject*) {}
void GameManager::RemovePlayer(Engine::SceneObject*) {}
void GameManager::SetActionSphere(Engine::SceneObject*, const std::string&, int, float) {}
void GameManager::RemoveBonus(Engine::SceneObject*) {}
Engine::SceneObject* GameManager::GetNearBonus(glm::vec3) { return nullptr; }

// Dead entries are skipped, not erased. The result holds bare pointers, so use it at once rather
// than keeping it.
std::vector<IUnit*> GameManager::Units() const {
    std::vector<IUnit*> alive;
    for (const auto& unit : units)
        if (IUnit* u = unit.Get()) alive.push_back(u);
    return alive;
}

void GameManager::RemoveController(IUnit* unit) {
    // Expired entries are swept out along with the unit, so passing nullptr removes only the dead
    // ones.
    std::erase_if(units, [&](const Engine::Ref<IUnit>& u) { return u.Expired() || u.Get() == unit; });
}

IUnit* GameManager::GetAngleTech(IUnit* unit) {
    Engine::SceneObject* self = unit ? unit->Transform() : nullptr;
    if (!self) return nullptr;
    const glm::vec3 origin = self->Position();
    // Forward is the unit's local +Z axis turned by its rotation.
    const glm::vec3 forward = self->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    IUnit* best = nullptr;
    // Larger than the 180 degrees acos can give, so the first unit in range beats it. There is no
    // cone limit: a unit directly behind is returned if it is the only one in range.
    float bestAngle = 360.0f;
    for (IUnit* other : Units()) {
        if (other == unit) continue;
        const glm::vec3 to = PositionOf(other) - origin;
        if (glm::length(to) > kAngleTechRange) continue;
        float angle = 0.0f;
        const float lengths = glm::length(to) * glm::length(forward);
        // A unit at the same spot has no direction; it keeps angle 0, as if straight ahead, and
        // the division by zero is avoided.
        if (lengths > 1e-6f) {
            // Rounding can push the cosine just past 1, where acos gives NaN and the comparison
            // below would reject the unit. With forward (0, 0, 1) and an offset of (10, 0, 10) the
            // cosine is about 0.707 and the angle 45 degrees.
            const float cosine = std::clamp(glm::dot(to, forward) / lengths, -1.0f, 1.0f);
            angle = glm::degrees(std::acos(cosine));
        }
        if (angle < bestAngle) {
            bestAngle = angle;
            best = other;
        }
    }
    return best;
}

IUnit* GameManager::GetNearTech(IUnit* unit) {
    // With a null unit the search runs from the world origin and excludes nobody, whereas
    // GetAngleTech returns nullptr.
    const glm::vec3 origin = PositionOf(unit);
    IUnit* best = nullptr;
    float bestDistance = 0.0f;
    for (IUnit* other : Units()) {
        if (other == unit) continue;
        const float distance = glm::length(PositionOf(other) - origin);
        // The test on best accepts the first candidate at whatever distance, so the starting 0 of
        // bestDistance is not compared. The strict comparison keeps the earlier unit on a tie.
        if (!best || distance < bestDistance) {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Qorv
