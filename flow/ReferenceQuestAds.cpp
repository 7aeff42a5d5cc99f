/*
 * Turns the growth of a resource into quest progress. Init binds the resource's change event to
 * Check, which adds what was gained since the mark kept in the player's quest record.
 */
#include "flow/ReferenceQuestAds.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"

namespace Qorv {

void ReferenceQuestAds::Check() {
    DataResource* counter = binding.Source<DataResource>();
    DataQuest* data = Data();
    if (counter && data) {
        const double value = counter->Value();
        const double delta = value - data->LastAmount();
        // With a mark of 3 and a value of 5, 2 is added. The mark moves first, so a Check entered
        // again from IncrementAmount finds a difference of 0.
        data->SetLastAmount(value);
        data->IncrementAmount(delta);
    }
    ReferenceQuest::Check();
}

void ReferenceQuestAds::Init(IPayer* payer) {
    if (DataResource* counter = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, resourceId)) {
        Engine::Ref<ReferenceQuestAds> self(this);
        binding.Bind(*counter, counter->OnChangedItem, [self] {
            if (ReferenceQuestAds* quest = self.Get()) quest->Check();
        });
    }
    Check();
    PeriodTest(payer);
}

void ReferenceQuestAds::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceQuest::DeclareFields(v);
    QORV_FIELD(v, resourceId);
}

bool ReferenceQuestAds::Achievable() const { return ExtensionsBase::Exists(StaticType::AdsManager); }

} // namespace Qorv
