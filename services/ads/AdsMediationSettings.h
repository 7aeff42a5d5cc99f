#pragma once

#include "core/registry/StaticType.h"
#include "data/player/DataLong.h"
#include "engine/Callbacks.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Qorv {

class IAdsService;

/// One row of the ads mediation: a provider service, the ads it shows in a row ("count") and its
/// place in the order. Count and order come from the player's integer records when they exist, so
/// remote settings can change them; a change of the count record starts a fresh turn at once.
///
/// Designer fields: "name", "staticType", "count", "dataLongId", "dataLongOrderId". A copy takes
/// the designer fields only; the bindings to the records stay with the original, and a row leaves
/// its records' change callbacks when it goes.
class AdsMediationSettings {
public:
    AdsMediationSettings() = default;
    AdsMediationSettings(const AdsMediationSettings& other);
    AdsMediationSettings& operator=(const AdsMediationSettings& other);

    /// A label for the designer.
    std::string name;
    /// The provider service of this row.
    Qorv::StaticType staticType = StaticType::AdsEngine;
    /// Ads in a row for this provider; replaced by the count record's value when it exists.
    int64_t count = 1;
    /// Id of the count record among the player's integer records.
    std::string dataLongId = "longs.adsengine";
    /// Id of the order record.
    std::string dataLongOrderId = "longs.adsengine.order";
    /// Run when the order record changes.
    Engine::Callbacks<> OnChangeOrder;

    /// The bound count record, or nullptr.
    DataLong* CountRecord() const { return dataLong.Get(); }
    /// The bound order record, or nullptr.
    DataLong* OrderRecord() const { return dataLongOrder.Get(); }

    int64_t Max() const { return count; }
    void SetMax(int64_t value) { count = value; }
    /// Ads left in this row's present turn.
    int64_t Current() const { return current; }
    void SetCurrent(int64_t value) { current = value; }
    /// The order record's value; 0 without one (see HasOrder).
    int64_t Order() const;
    /// Whether the order record is bound.
    bool HasOrder() const { return dataLongOrder.Get() != nullptr; }

    /// Binds the count and order records, starts a full turn and initialises the provider (which
    /// must be registered; a missing one is reported and the row shows nothing). Binding again
    /// first leaves the records bound before.
    void Init();
    /// The count record changed: count and Current take its value.
    void OnChangeLong();
    /// The order record changed: runs OnChangeOrder.
    void OnChangeOrderReaction();

    /// The provider registered under staticType, or nullptr.
    IAdsService* Provider() const;
    /// The provider's answer; false without a provider.
    bool AdAvailable(std::string_view placementId);
    /// Shows through the provider; without one the callback hears false at once.
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback);

    void DeclareFields(Engine::FieldVisitor& v);

private:
    void Unbind();

    int64_t current = 0;
    Engine::Ref<DataLong> dataLong;
    Engine::Ref<DataLong> dataLongOrder;
    // The handlers reach this row: they leave the records when it goes or binds again.
    Engine::Connection longChanges;
    Engine::Connection orderChanges;
};

} // namespace Qorv
