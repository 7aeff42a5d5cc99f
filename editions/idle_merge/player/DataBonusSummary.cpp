#include "editions/idle_merge/player/DataBonusSummary.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

float DataBonusSummary::Bonus() {
    float product = 1.0f;
    for (const auto& bonus : bonuses)
        if (bonus) product *= 1.0f + bonus->GetBonus(settingName);
    return product;
}

void DataBonusSummary::Init() {
    if (inited) return;
    inited = true;
    for (const auto& bonus : bonuses) {
        if (!bonus) continue;
        bonus->Init();
        Listen(*bonus);
    }
}

void DataBonusSummary::AddBonus(std::shared_ptr<DataBonusInfo> bonus) {
    if (!bonus) return;
    bonuses.push_back(bonus);
    if (!inited) return;
    bonus->Init();
    Listen(*bonus);
}

void DataBonusSummary::Listen(DataBonusInfo& bonus) {
    relays.push_back({Engine::Ref<DataBonusInfo>(&bonus), bonus.OnChanged.Connect([this] { OnChangedChild(); })});
}

void DataBonusSummary::Unlisten() {
    relays.clear();
    inited = false;
}

void DataBonusSummary::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, settingName);
    DeclareListField(v, "bonuses", bonuses);
    // New factors are listened to at the next Init.
    if (v.IsReading()) Unlisten();
}

} // namespace Qorv
