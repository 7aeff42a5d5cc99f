/*
 * Finds a player record by type and id, reads its bonus and relays its change notices. The record
 * and the connection to it are kept from the first successful lookup, and a factor without a
 * record adds 0.
 */
#include "editions/idle_merge/player/DataBonusInfo.h"

#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/DataLookups.h"
#include "data/Revisions.h"

namespace Qorv {

float DataBonusInfo::GetBonus(SettingName settingName) {
    Qorv::Data* record = Record();
    return record ? record->GetBonus(settingName) : 0.0f;
}

void DataBonusInfo::Init() { Record(); }

Qorv::Data* DataBonusInfo::FindRecord() {
    DataCollection* collection = ExtensionsBase::FindDatas(type);
    Qorv::Data* const* found = collection ? collection->Dictionary().Find(id) : nullptr;
    if (!found || !*found) return nullptr;
    data.Reset(*found);
    changes = (*found)->OnChangedItem.Connect([this] { OnChangedData(); });
    return *found;
}

DataBonusInfo::~DataBonusInfo() { Revisions::Change(); }

void DataBonusInfo::Forget() {
    Revisions::Change();
    changes.Disconnect();
    data.Reset();
}

void DataBonusInfo::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, id);
    QORV_FIELD(v, type);
    // The kept record was found with the old id and type, so the next Record call has to look
    // again.
    if (v.IsReading()) Forget();
}

} // namespace Qorv
