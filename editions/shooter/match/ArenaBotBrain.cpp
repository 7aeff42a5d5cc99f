#include "editions/shooter/match/ArenaBotBrain.h"

#include "action/units/bots/AISettings.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

namespace Qorv {

namespace {

glm::vec3 Chest(const Engine::SceneObject* target) { return target->Position() + glm::vec3(0.0f, 1.3f, 0.0f); }

} // namespace

void ArenaBotBrain::OnFrame() {
    AI::OnFrame();
    if (!Enabled() || !Ready()) return;
    Engine::SceneObject* target = Prey();
    if (!following && target && Near(target, SearchDistance())) {
        ClearActions();
        Follow(target);
    }
    if (!following || !target) return;
    AimintToPoint(Chest(target));
    if (Near(target, AttackDistance() + 0.5f) && Facing(target)) PullTrigger();
}

bool ArenaBotBrain::Search(bool) {
    if (Engine::SceneObject* target = Prey(); target && Near(target, SearchDistance())) {
        Follow(target);
        return true;
    }
    following = false;
    SetRunning(false);
    if (auto* settings = GetComponent<BOTS::AISettings>()) settings->SetRandomWay();
    return true;
}

Engine::SceneObject* ArenaBotBrain::Prey() const {
    Engine::SceneObject* target = prey.Get();
    return target && target->ActiveInHierarchy() ? target : nullptr;
}

bool ArenaBotBrain::Near(Engine::SceneObject* target, float distance) const {
    return GetSqrMagniture(target->Position() - Position()) <= distance * distance;
}

bool ArenaBotBrain::Facing(Engine::SceneObject* target) const {
    Engine::SceneObject* unit = UnitObject();
    if (!unit) return false;
    glm::vec3 forward = unit->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 towards = target->Position() - unit->Position();
    forward.y = towards.y = 0.0f;
    if (glm::length(towards) < 0.01f) return true;
    return glm::dot(glm::normalize(forward), glm::normalize(towards)) > 0.99f;
}

void ArenaBotBrain::Follow(Engine::SceneObject* target) {
    following = true;
    SetRunning(true);
    AddAction(AIStatus::Calmness, BOTS::ActionsFactory::CreateFollow(target, this, FollowSeconds));
}

void ArenaBotBrain::SetRunning(bool value) {
    // The walker toggles between walk and run on each Walk press; the brain's start leaves it walking.
    if (value == running) return;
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
