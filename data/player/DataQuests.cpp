#include "data/player/DataQuests.h"

#include "core/ExtensionsBase.h"
#include "core/IPayer.h"

namespace Qorv {

void DataQuests::Load(const Engine::ValueDict* dictionary) {
    DataCollection::Load(dictionary);
    IPayer* payer = ExtensionsBase::Exists(StaticType::ProfileCommon)
                        ? ExtensionsBase::Instance<IPayer>(StaticType::ProfileCommon)
                        : nullptr;
    for (const auto& record : Items())
        if (auto* quest = dynamic_cast<DataQuest*>(record.get())) quest->Init(payer);
}

} // namespace Qorv
