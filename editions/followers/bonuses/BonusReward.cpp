/*
 * Pays its reward through the profile's payer once the common pick-up is done.
 */
#include "editions/followers/bonuses/BonusReward.h"

#include "core/contracts/IPayer.h"
#include "core/registry/ExtensionsBase.h"
#include "data/reference/DesignerPointer.h"
#include "editions/followers/band/PlayerMabbex.h"

namespace Qorv::MABBEX {

void BonusReward::DeclareFields(Engine::FieldVisitor& v) {
    BonusMabbex::DeclareFields(v);
    DeclarePointerField(v, "reward", reward);
}

// The base step runs for every taker, so a rival still removes the bonus. A reward left unset in
// the template, or no registered profile, ends the method without payment.
void BonusReward::Get(ColliderInfo* leader) {
    BonusMabbex::Get(leader);
    PlayerMabbex* band = Band(leader);
    if (!band || !band->IsMine() || !reward) return;
    if (!ExtensionsBase::Exists(StaticType::ProfileCommon)) return;
    if (auto* payer = ExtensionsBase::Instance<IPayer>(StaticType::ProfileCommon)) reward->Pay(payer, nullptr);
}

} // namespace Qorv::MABBEX
