/*
 * Answers what a band and its attack sphere are asked for: the sphere's own collider, looked up
 * afresh on each call, and the band's size and membership.
 */
#include "action/weapons/damage/ColliderInfoParts.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Qorv::MABBEX {

Engine::Collider* Attacker::Collider() const { return Owner() ? Owner()->GetComponent<Engine::Collider>() : nullptr; }

int PlayerMabbex::Count() const {
    // Destroyed members stay listed until RemoveMember sweeps them, so they are filtered here:
    // three listed with one destroyed gives 2 + 1 = 3.
    const auto alive = std::count_if(members.begin(), members.end(), [](const auto& m) { return m.Get() != nullptr; });
    return static_cast<int>(alive) + 1;
}

void PlayerMabbex::AddMember(IUnitController* member) {
    if (!member) return;
    for (const auto& m : members)
        if (m.Get() == member) return;
    members.emplace_back(member);
}

void PlayerMabbex::RemoveMember(IUnitController* member) {
    std::erase_if(members, [member](const auto& m) { return !m.Get() || m.Get() == member; });
}

} // namespace Qorv::MABBEX
