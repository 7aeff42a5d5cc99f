/*
 * Hunts the nearest player of another team. A search picks the rival, stores it as the prey and
 * queues a follow; each frame then aims at that prey and fires once it is near enough. The prey is
 * the link between the two: a search that finds nobody clears it, which also ends the aiming and
 * firing.
 */
#include "editions/minor/kestrum/AIKestrum.h"

#include "action/match/room/OfflineMaster.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"

#include <limits>

namespace Qorv::BOTS {

// Without a unit or a player identity the team is -1, and players with any other team number count
// as rivals.
int AIKestrum::OwnTeam() const {
    Engine::SceneObject* unit = UnitObject();
    INetPlayer* identity = unit ? unit->GetComponent<INetPlayer>() : nullptr;
    return identity ? identity->TeamID() : -1;
}

Engine::SceneObject* AIKestrum::NearestRival() const {
    auto* master = dynamic_cast<OfflineMaster*>(ExtensionsBase::Instance(StaticType::Master));
    Engine::SceneObject* self = UnitObject();
    if (!master || !self) return nullptr;
    const int team = OwnTeam();
    Engine::SceneObject* nearest = nullptr;
    // Distances are compared squared, which saves the square root. A search distance of 10 starts
    // this at 100, so a rival 11 away (121) is passed over.
    float best = searchDistance * searchDistance;
    for (const auto& [view, player] : master->Players()) {
        INetPlayer* other = player.Get();
        Engine::SceneObject* unit = other ? other->Transform() : nullptr;
        if (!unit || unit == self || other->TeamID() == team || !unit->ActiveInHierarchy()) continue;
        const float distance = GetSqrMagniture(unit->Position() - self->Position());
        // A rival exactly at the limit still counts, and of two equally near the later one wins.
        if (distance <= best) {
            best = distance;
            nearest = unit;
        }
    }
    return nearest;
}

bool AIKestrum::Search(bool) {
    Engine::SceneObject* rival = NearestRival();
    prey.Reset(rival);
    if (!rival) return false;
    AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(rival, this, FollowSeconds));
    return true;
}

void AIKestrum::OnFrame() {
    AI::OnFrame();
    // Read after the base's frame, so that a prey changed during it is the one aimed at.
    Engine::SceneObject* target = prey.Get();
    if (!Enabled() || !target || !target->ActiveInHierarchy()) return;
    AimintToPoint(target->Position() + glm::vec3(0.0f, 1.3f, 0.0f));
    if (GetSqrMagniture(target->Position() - Position()) > attackDistance * attackDistance) return;
    IUnitController* controller = Controller();
    IWeaponSwitcher* carrier = controller ? controller->WeaponSwitcher() : nullptr;
    ISubscriber* weapon = carrier ? carrier->CurrentWeapon() : nullptr;
    if (!weapon) return;
    // Counts presses sent, one for each frame in reach, whether or not they hit.
    ++shots;
    weapon->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
}

} // namespace Qorv::BOTS
