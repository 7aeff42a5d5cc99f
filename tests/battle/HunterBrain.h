#pragma once
// The test battle's bots: the action core's brain, derived as the editions derive it. A hunter
// patrols the way its bot settings gave it, at a walk; when its prey comes within the search
// distance it drops the patrol and follows the prey at a run for a few seconds, aiming at it, and
// fires once the prey is within the attack distance and in front of it. When a follow ends, the
// search that the brain files follows on while the prey is near, and otherwise sends the bot back
// on a way at a walk.
#include "action/units/bots/AI.h"
#include "action/units/bots/AISettings.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/bus/ISubscriber.h"

#include <glm/glm.hpp>

namespace QorvBattleTest {

class HunterBrain : public Qorv::BOTS::AI {
public:
    static constexpr float ChaseSeconds = 4.0f;

    HunterBrain(Engine::SceneObject* unit, Engine::SceneObject* prey) : AI(unit), prey(prey) {}

    void OnFrame() override {
        AI::OnFrame();
        if (!Enabled() || !Ready()) return;
        Engine::SceneObject* target = Prey();
        if (!chasing && target && Near(target, SearchDistance())) {
            ClearActions();
            Chase(target);
        }
        if (!chasing || !target) return;
        AimintToPoint(Chest(target));
        if (Near(target, AttackDistance() + 0.5f) && Facing(target)) Fire();
    }

    bool Search(bool) override {
        if (Engine::SceneObject* target = Prey(); target && Near(target, SearchDistance())) {
            Chase(target);
            return true;
        }
        chasing = false;
        Run(false);
        if (auto* settings = GetComponent<Qorv::BOTS::AISettings>()) settings->SetRandomWay();
        return true;
    }

    bool Chasing() const { return chasing; }

    int chases = 0;
    int triggers = 0;

private:
    static glm::vec3 Chest(Engine::SceneObject* target) { return target->Position() + glm::vec3(0.0f, 1.3f, 0.0f); }

    // The prey while it is in the field.
    Engine::SceneObject* Prey() const {
        Engine::SceneObject* target = prey.Get();
        return target && target->ActiveInHierarchy() ? target : nullptr;
    }

    bool Near(Engine::SceneObject* target, float distance) const {
        return GetSqrMagniture(target->Position() - Position()) <= distance * distance;
    }

    bool Facing(Engine::SceneObject* target) const {
        Engine::SceneObject* unit = UnitObject();
        if (!unit) return false;
        glm::vec3 forward = unit->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        glm::vec3 towards = target->Position() - unit->Position();
        forward.y = towards.y = 0.0f;
        if (glm::length(towards) < 0.01f) return true;
        return glm::dot(glm::normalize(forward), glm::normalize(towards)) > 0.995f;
    }

    void Chase(Engine::SceneObject* target) {
        chasing = true;
        ++chases;
        Run(true);
        AddAction(Qorv::AIStatus::Calmness, Qorv::BOTS::ActionsFactory::CreateFollow(target, this, ChaseSeconds));
    }

    // The walker toggles between walk and run on each Walk press; the brain's start left it at a
    // walk.
    void Run(bool value) {
        if (value == running) return;
        running = value;
        Event(Qorv::Message::Button, {Qorv::ButtonKey::Walk, Qorv::ButtonMode::Down});
    }

    void Fire() {
        Qorv::IUnitController* controller = Controller();
        Qorv::IWeaponSwitcher* switcher = controller ? controller->WeaponSwitcher() : nullptr;
        Qorv::ISubscriber* weapon = switcher ? switcher->CurrentWeapon() : nullptr;
        if (!weapon) return;
        ++triggers;
        weapon->Reaction(Qorv::Message::Button, {Qorv::ButtonMode::Press, Qorv::ButtonKey::Fire1});
    }

    Engine::Ref<Engine::SceneObject> prey;
    bool chasing = false;
    bool running = false;
};

} // namespace QorvBattleTest
