/*
 * Ties one mediation row to its ads provider and to two optional data records. Init binds the
 * records, takes the count from the first and starts the provider; later record changes refresh
 * the count or raise OnChangeOrder. AdAvailable and ShowAds look the provider up on each call, so
 * Init must run for the bindings but not for the lookup.
 */
#include "services/ads/AdsMediationSettings.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "engine/Log.h"
#include "services/ads/IAdsService.h"

#include <utility>

namespace Qorv {

// Only the designer values are copied. The connections call back into the row that made them, so a
// copy starts unbound and needs its own Init.
AdsMediationSettings::AdsMediationSettings(const AdsMediationSettings& other)
    : name(other.name), staticType(other.staticType), count(other.count), dataLongId(other.dataLongId),
      dataLongOrderId(other.dataLongOrderId) {}

AdsMediationSettings& AdsMediationSettings::operator=(const AdsMediationSettings& other) {
    // Without this check, assigning a row to itself would drop its bindings.
    if (this == &other) return *this;
    // The old bindings belong to the ids about to be replaced.
    Unbind();
    name = other.name;
    staticType = other.staticType;
    count = other.count;
    dataLongId = other.dataLongId;
    dataLongOrderId = other.dataLongOrderId;
    // Stays 0 until Init sets it from count.
    current = 0;
    return *this;
}

void AdsMediationSettings::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, name);
    QORV_FIELD(v, staticType);
    QORV_FIELD(v, count);
    QORV_FIELD(v, dataLongId);
    QORV_FIELD(v, dataLongOrderId);
}

void AdsMediationSettings::Unbind() {
    longChanges.Disconnect();
    orderChanges.Disconnect();
    dataLong.Reset();
    dataLongOrder.Reset();
}

int64_t AdsMediationSettings::Order() const {
    const DataLong* record = dataLongOrder.Get();
    // A row without an order record sorts as 0.
    return record ? record->Value() : 0;
}

void AdsMediationSettings::Init() {
    // Makes a repeated Init harmless to the bindings: the old connections go before new ones are
    // made.
    Unbind();
    dataLong.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataLongId));
    if (DataLong* record = dataLong.Get()) {
        // The handler captures this, so the row must stay at its address while it is bound.
        longChanges = record->OnChangedItem.Connect([this] { OnChangeLong(); });
        // The record wins over the designer value: with count 3 and a record of 5, count and
        // current become 5; without a record both are 3.
        count = record->Value();
    }
    dataLongOrder.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataLongOrderId));
    if (DataLong* record = dataLongOrder.Get())
        orderChanges = record->OnChangedItem.Connect([this] { OnChangeOrderReaction(); });
    current = count;

    // Looked up after the records are bound, so the row follows its data even when the provider is
    // not registered.
    IAdsService* provider = Provider();
    if (!provider) {
        Engine::Log::Error(ExtensionMethods::Format("Ads provider {0} of the mediation row '{1}' is not registered",
                                                    staticType, name));
        return;
    }
    provider->Init();
}

void AdsMediationSettings::OnChangeLong() {
    DataLong* record = dataLong.Get();
    if (!record) return;
    count = record->Value();
    // A change starts the row afresh: if current stands at 1 and the record becomes 5, current is
    // 5, not 1 plus the difference.
    current = count;
}

void AdsMediationSettings::OnChangeOrderReaction() { OnChangeOrder.Invoke(); }

IAdsService* AdsMediationSettings::Provider() const {
    if (!ExtensionsBase::Exists(staticType)) return nullptr;
    return ExtensionsBase::Instance<IAdsService>(staticType);
}

bool AdsMediationSettings::AdAvailable(std::string_view placementId) {
    IAdsService* provider = Provider();
    // A missing provider counts as having no ad and, unlike in ShowAds, is not logged.
    return provider && provider->AdAvailable(placementId);
}

void AdsMediationSettings::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    if (IAdsService* provider = Provider()) {
        provider->ShowAds(placementId, std::move(callback));
        return;
    }
    Engine::Log::Error(ExtensionMethods::Format("Ads provider {0} of the mediation row '{1}' is not registered: "
                                                "ads placement '{2}' is not shown",
                                                staticType, name, placementId));
    // The caller still gets its one answer, here before ShowAds returns; an empty callback is
    // skipped.
    if (callback) callback(false);
}

} // namespace Qorv
