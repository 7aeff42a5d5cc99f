/*
 * Runs a bot's hunt on top of the base brain's actions. Each frame first lets the base act, then
 * drops a fallen target, looks for a rival if none is held, and finally aims and fires. Movement
 * goes through the action queue that Follow fills, while aiming and shooting are done directly
 * here, so the queue is cleared before a new chase replaces an old one. The target and the running
 * flag are shared by these steps and change together in Follow and Search.
 */
#include "editions/shooter/match/ArenaBotBrain.h"

#include "action/match/room/OfflineSync.h"
#include "action/units/bots/AISettings.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "data/settings/Clamper.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

#include <limits>

namespace Qorv {

namespace {

glm::vec3 Chest(const Engine::SceneObject* unit) { return unit->Position() + glm::vec3(0.0f, 1.3f, 0.0f); }

// Accepts null, so callers can pass an expired reference. A unit without hit points counts as out
// of the field.
bool InTheField(Engine::SceneObject* unit) {
    if (!unit || !unit->ActiveInHierarchy() || unit->IsDestroying()) return false;
    auto* hitPoints = unit->GetComponent<HitPointsSystem>();
    return hitPoints && hitPoints->HitPoints() && !hitPoints->HitPoints()->Minimum();
}

// Without a room identity the team is -1, so two such units are not rivals of each other.
int TeamOf(const Engine::SceneObject* unit) {
    auto* sync = unit ? unit->GetComponent<OfflineSync>() : nullptr;
    return sync ? sync->Team() : -1;
}

} // namespace

void ArenaBotBrain::OnFrame() {
    AI::OnFrame();
    if (!Enabled() || !Ready()) return;
    Engine::SceneObject* followed = target.Get();
    if (followed && !InTheField(followed)) {
        // Its prey fell: on to the next one near, or back to the way.
        target.Reset(nullptr);
        followed = nullptr;
        ClearActions();
        Search(true);
        followed = target.Get();
    }
    if (!followed) {
        if (Engine::SceneObject* rival = NearestRival()) {
            ClearActions();
            Follow(rival);
            followed = rival;
        }
    }
    // The bot itself may be down while its target still stands; it must not aim or shoot then.
    if (!followed || !InTheField(UnitObject())) return;
    AimintToPoint(Chest(followed));
    if (Near(followed, AttackDistance() + 0.5f) && Facing(followed)) PullTrigger();
}

// The argument is ignored: either outcome gives the bot something to do, so the answer is true
// both times.
bool ArenaBotBrain::Search(bool) {
    if (Engine::SceneObject* rival = NearestRival()) {
        Follow(rival);
        return true;
    }
    target.Reset(nullptr);
    SetRunning(false);
    if (auto* settings = GetComponent<BOTS::AISettings>()) settings->SetRandomWay();
    return true;
}

Engine::SceneObject* ArenaBotBrain::NearestRival() const {
    Engine::SceneObject* self = UnitObject();
    if (!field || !self) return nullptr;
    const int team = TeamOf(self);
    Engine::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Engine::Ref<Engine::SceneObject>& held : *field) {
        Engine::SceneObject* unit = held.Get();
        if (unit == self || !InTheField(unit) || TeamOf(unit) == team) continue;
        // Squared distances suffice for ranking and spare the root; best holds a squared value
        // too.
        const float distance = GetSqrMagniture(unit->Position() - Position());
        if (distance < best && Near(unit, SearchDistance())) {
            best = distance;
            nearest = unit;
        }
    }
    return nearest;
}

bool ArenaBotBrain::Near(Engine::SceneObject* unit, float distance) const {
    // The limit is squared to match: an offset of (3, 0, 4) gives 25, which is still near for a
    // distance of 5.
    return GetSqrMagniture(unit->Position() - Position()) <= distance * distance;
}

bool ArenaBotBrain::Facing(Engine::SceneObject* unit) const {
    Engine::SceneObject* self = UnitObject();
    if (!self) return false;
    glm::vec3 forward = self->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 towards = unit->Position() - self->Position();
    forward.y = towards.y = 0.0f;
    // A unit straight above or below has no flat direction, and normalizing a zero vector would
    // give NaN.
    if (glm::length(towards) < 0.01f) return true;
    // A cosine of 0.99 allows about 8 degrees to either side, height ignored.
    return glm::dot(glm::normalize(forward), glm::normalize(towards)) > 0.99f;
}

void ArenaBotBrain::Follow(Engine::SceneObject* unit) {
    target.Reset(unit);
    SetRunning(true);
    AddAction(AIStatus::Calmness, BOTS::ActionsFactory::CreateFollow(unit, this, FollowSeconds));
}

void ArenaBotBrain::SetRunning(bool value) {
    // The walker toggles between walk and run on each Walk press; the brain's start leaves it walking.
    if (value == running) return;
    // The flag mirrors the walker's toggle, so a Walk press sent from elsewhere would leave the
    // two reversed.
    running = value;
    Event(Message::Button, {ButtonKey::Walk, ButtonMode::Down});
}

void ArenaBotBrain::PullTrigger() {
    IUnitController* controller = Controller();
    IWeaponSwitcher* switcher = controller ? controller->WeaponSwitcher() : nullptr;
    ISubscriber* weapon = switcher ? switcher->CurrentWeapon() : nullptr;
    if (weapon) weapon->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
}

} // namespace Qorv
