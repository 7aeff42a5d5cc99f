/*
 * Counts events rather than reading a value: each merge event reaches OnMerge, which adds 1 and
 * runs the completion test.
 */
#include "flow/ReferenceQuestMerge.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/DataLookups.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "flow/IUnitMerges.h"

namespace Qorv {

void ReferenceQuestMerge::Init(IPayer* payer) {
    auto* merges = ExtensionsBase::GetDatas<IUnitMerges>(ReferenceType::Units);
    // Bind takes the engine object that owns the event, while the collection is known here only by
    // its interface, hence the cross-cast. If either pointer is null, nothing is bound.
    auto* owner = dynamic_cast<Engine::Object*>(merges);
    if (merges && owner) {
        Engine::Ref<ReferenceQuestMerge> self(this);
        binding.Bind(*owner, merges->MergeEvent(), [self] {
            if (ReferenceQuestMerge* quest = self.Get()) quest->OnMerge();
        });
    } else {
        Engine::Log::Error(ExtensionMethods::Format(
                               "Quest '{0}': the player's ships raise no merge event, merges are not counted", id),
                           this);
    }
    PeriodTest(payer);
}

void ReferenceQuestMerge::OnMerge() {
    if (DataQuest* data = Data()) data->IncrementAmount(1.0);
    ReferenceQuest::Check();
}

} // namespace Qorv
