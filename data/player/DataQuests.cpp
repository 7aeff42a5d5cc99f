/*
 * Loads the quests first and then runs Init on each, since Init works on loaded records.
 */
#include "data/player/DataQuests.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IPayer.h"

namespace Qorv {

void DataQuests::Load(const Engine::ValueDict* dictionary) {
    DataCollection::Load(dictionary);
    // Without a registered profile service, Init still runs, with a null payer.
    IPayer* payer = ExtensionsBase::Exists(StaticType::ProfileCommon)
                        ? ExtensionsBase::Instance<IPayer>(StaticType::ProfileCommon)
                        : nullptr;
    for (const auto& record : Items())
        if (auto* quest = dynamic_cast<DataQuest*>(record.get())) quest->Init(payer);
}

} // namespace Qorv
