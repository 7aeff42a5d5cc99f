/*
 * Copies the level of the current rank into the quest. Experience changes are only the trigger:
 * Check takes its number from the rank service, not from the experience record.
 */
#include "flow/ReferenceQuestRank.h"

#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"

namespace Qorv {

void ReferenceQuestRank::Check() {
    DataQuest* data = Data();
    // Without the service or a current rank the stored amount stays, so progress is not reset to 0
    // before the rank is known.
    if (data && ExtensionsBase::Exists(StaticType::RankSystem))
        if (auto* ranks = ExtensionsBase::Instance<IRankSystem>(StaticType::RankSystem))
            if (IRank* rank = ranks->Current()) data->SetAmount(static_cast<double>(rank->Level()));
    ReferenceQuest::Check();
}

void ReferenceQuestRank::Init(IPayer* payer) {
    if (DataResource* experience = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, ExperienceId)) {
        Engine::Ref<ReferenceQuestRank> self(this);
        binding.Bind(*experience, experience->OnChangedItem, [self] {
            if (ReferenceQuestRank* quest = self.Get()) quest->Check();
        });
    }
    Check();
    PeriodTest(payer);
}

} // namespace Qorv
