#include "editions/followers/units/Attacker.h"

#include "action/weapons/damage/ColliderInfo.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bonuses/BonusMabbex.h"
#include "editions/followers/bonuses/UnitGift.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Qorv::MABBEX {

Engine::Collider* Attacker::Collider() const { return Owner() ? Owner()->GetComponent<Engine::Collider>() : nullptr; }

void Attacker::OnTouchEnter(Engine::Collider& other) {
    Engine::SceneObject* unit = Owner() ? Owner()->Parent() : nullptr;
    ColliderInfo* own = unit ? unit->GetComponent<ColliderInfo>() : nullptr;
    auto* band = own ? dynamic_cast<PlayerMabbex*>(own->Player()) : nullptr;
    // Only a living leader's sphere picks things up.
    if (!band || band->Owner() != unit || band->IsDead() || !other.Owner()) return;
    ColliderInfo* touched = other.Owner()->GetComponent<ColliderInfo>();
    if (!touched) return;
    if (touched->IsBonus())
        if (auto* bonus = dynamic_cast<BonusMabbex*>(touched->Bonus())) bonus->Get(own);
    if (touched->IsGift())
        if (auto* gift = dynamic_cast<UnitGift*>(touched->Gift())) gift->Get(band->IsMine());
}

} // namespace Qorv::MABBEX
