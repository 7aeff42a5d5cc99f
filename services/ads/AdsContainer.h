#pragma once

#include "core/registry/StaticBehaviour.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "services/ads/AdsMediationSettings.h"
#include "services/ads/IAdsService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qorv {

/// The ads service (StaticType::AdsManager): the one door through which the game shows rewarded
/// and interstitial ads. It rotates between the providers of its rows: each row shows "count" ads
/// in a row, the rows take turns by their order records, and a row without an ad for the
/// placement is passed over. Inactive until Message::ProfileLoaded binds the rows to their
/// records, initialises every provider and sorts the rows.
///
/// Every ShowAds call gets exactly one answer, on a later frame, never inside the call: whatever
/// the provider reports first (later reports are ignored), false when no provider can take the
/// show, when the provider is destroyed before it answers, or when the service itself goes first.
///
/// Designer field: "advertisements" (the rows, at least one).
class AdsContainer : public StaticBehaviour, public IAdsService {
public:
    ~AdsContainer() override;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsManager; }
    /// The StaticBehaviour reaction, then Message::ProfileLoaded runs Init.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Initialises every row in list order, follows their order changes and sorts them.
    void Init() override;
    /// Shows through the row whose turn it is: rows whose turn is used up are refilled and passed
    /// over, then rows without the placement (with none, the row of the turn still gets the show).
    /// The row keeps the turn while it has ads left in it. The callback hears the result once, on
    /// a later frame.
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override;
    /// True when some row can show the placement now; the turn moves to the first such row.
    bool AdAvailable(std::string_view placementId) override;
    /// Sorts the rows by their order records, lowest first (rows without one after the others, in
    /// designer order). The turn keeps its number, so it may name another row afterwards.
    void OnChangeOrder();

    /// The rows in turn order.
    std::vector<const AdsMediationSettings*> Rows() const;
    /// The row at a position of the turn order, or nullptr.
    AdsMediationSettings* Row(size_t position);
    /// Replaces the rows (before the profile loads, as designer data would set them).
    void SetAdvertisements(std::vector<AdsMediationSettings> rows);
    /// Position of the row whose turn it is.
    int32_t CurrentIndex() const { return current; }
    /// Whether Init ran.
    bool Initialized() const { return initialized; }

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, advertisements); }

protected:
    void OnStarted() override;
    /// Hands on the answers that came in (or that are due because their provider went).
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct PendingAnswer;

    AdsMediationSettings& At(int32_t position) { return advertisements[order[static_cast<size_t>(position)]]; }
    int32_t Count() const { return static_cast<int32_t>(order.size()); }
    void Advance();
    // Moves the turn to the first row from it on that can show the placement; false, with the
    // turn back where it was, when none can.
    bool TurnToAvailable(std::string_view placementId);
    void ResetOrder();
    // Wraps the caller's callback so that its one answer waits for a later frame.
    std::function<void(bool)> Guard(std::string_view placementId, std::function<void(bool)> callback,
                                    IAdsService* provider);
    void Deliver(bool all);

    // The designer's rows; never moved once bound (their record callbacks point at them), so the
    // turn order is kept as positions into this list.
    std::vector<AdsMediationSettings> advertisements;
    std::vector<size_t> order;
    // The container's handler in each row's OnChangeOrder, by row.
    std::vector<Engine::Connection> orderConnections;
    int32_t current = 0;
    bool initialized = false;
    std::vector<std::shared_ptr<PendingAnswer>> pending;
};

} // namespace Qorv
