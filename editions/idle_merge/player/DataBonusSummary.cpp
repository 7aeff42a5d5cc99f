#include "editions/idle_merge/player/DataBonusSummary.h"

#include "data/player/Data.h"
#include "data/reference/DesignerPointer.h"

namespace Qorv {

DataBonusSummary::~DataBonusSummary() { Revisions::Change(); }

float DataBonusSummary::Refresh() {
    // Noted before the work: a change made while it runs makes the next read look again.
    const uint64_t changes = Revisions::Changes();
    const double now = ExtensionsBase::CurrentTime();
    if (StillHolds(now)) {
        kept.changes = changes;
        return kept.product;
    }
    kept.designer = Revisions::Designer();
    kept.span = {};
    kept.factors.clear();
    bool complete = true;
    float product = 1.0f;
    for (const auto& bonus : bonuses) {
        if (!bonus) continue;
        if (const Qorv::Data* record = bonus->Record()) {
            kept.factors.push_back({record, record->Revision()});
            kept.span = kept.span.Within(record->BonusSpan(now));
        } else {
            complete = false;
        }
        product *= 1.0f + bonus->GetBonus(settingName);
    }
    kept.product = product;
    kept.valid = complete;
    kept.changes = complete ? changes : Never;
    // A product not kept is no key for others: they do not keep what they work out from it.
    if (complete) {
        kept.revision = Revisions::Change();
        // Nothing else changed while it was worked out: the next read needs no look either.
        if (kept.revision == changes + 1) kept.changes = kept.revision;
    }
    return product;
}

bool DataBonusSummary::StillHolds(double now) {
    if (!kept.valid || kept.designer != Revisions::Designer() || !kept.span.Holds(now)) return false;
    size_t at = 0;
    for (const auto& bonus : bonuses) {
        if (!bonus) continue;
        // The record's own revision says whether it changed; its address alone could be a new
        // record's, whose revision is then one the old never had.
        const Qorv::Data* record = bonus->Record();
        if (at >= kept.factors.size() || record != kept.factors[at].record ||
            record->Revision() != kept.factors[at].revision)
            return false;
        ++at;
    }
    return at == kept.factors.size();
}

void DataBonusSummary::Forget() {
    kept.valid = false;
    kept.changes = Never;
    Revisions::Change();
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
    Forget();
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
    if (v.IsReading()) {
        Unlisten();
        Forget();
    }
}

} // namespace Qorv
