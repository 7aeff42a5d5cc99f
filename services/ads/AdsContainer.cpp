/*
 * Spreads ad shows over several providers and hands the results back from its frame update rather
 * than from inside the show call. The profile-loaded message runs Init, which binds and sorts the
 * rows; until then requests are refused. ShowAds picks a row through current, a position in order,
 * whose entries index advertisements. The provider gets a guarded callback that only records the
 * result in a PendingAnswer, and OnFrame passes it on through Deliver. OnDestroyed settles
 * whatever is still open.
 */
#include "services/ads/AdsContainer.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <utility>

namespace Qorv {

// Shared by the pending list and the callback held by the provider, so a report that comes after
// delivery still finds a live entry.
struct AdsContainer::PendingAnswer {
    std::string placementId;
    std::function<void(bool)> callback;
    // The provider asked to show; when it is destroyed before it answers, the answer is false.
    Engine::Ref<IAdsService> provider;
    // Frame of the ShowAds call: the answer is handed on in a later one.
    int64_t askedFrame = 0;
    // The provider answered (a second answer is ignored).
    bool answered = false;
    // The caller was answered (or is about to be).
    bool delivered = false;
    bool result = false;
};

AdsContainer::~AdsContainer() = default;

void AdsContainer::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::ProfileCommon, this); }

void AdsContainer::OnDestroyed() {
    StaticBehaviour::OnDestroyed();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::ProfileCommon, this);
    // Callers are owed an answer even when the service goes first.
    Deliver(true);
}

void AdsContainer::OnFrame() {
    if (!pending.empty()) Deliver(false);
}

void AdsContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    if (message == Qorv::Message::ProfileLoaded) Init();
}

void AdsContainer::SetAdvertisements(std::vector<AdsMediationSettings> rows) {
    advertisements = std::move(rows);
    orderConnections.clear();
    // Shows are refused again until the next ProfileLoaded message runs Init on the new rows.
    initialized = false;
    current = 0;
    ResetOrder();
}

void AdsContainer::ResetOrder() {
    order.resize(advertisements.size());
    std::iota(order.begin(), order.end(), size_t{0});
}

std::vector<const AdsMediationSettings*> AdsContainer::Rows() const {
    std::vector<const AdsMediationSettings*> rows;
    // Being const, this cannot rebuild a stale order as Row() does, so it falls back to designer
    // order.
    if (order.size() != advertisements.size()) {
        for (const AdsMediationSettings& row : advertisements) rows.push_back(&row);
        return rows;
    }
    for (size_t position : order) rows.push_back(&advertisements[position]);
    return rows;
}

AdsMediationSettings* AdsContainer::Row(size_t position) {
    if (order.size() != advertisements.size()) ResetOrder();
    return position < order.size() ? &advertisements[order[position]] : nullptr;
}

void AdsContainer::Init() {
    ResetOrder();
    orderConnections.resize(advertisements.size());
    if (advertisements.empty()) Engine::Log::Error("The ads mediation has no rows: no ad can be shown");
    for (size_t i = 0; i < advertisements.size(); ++i) {
        AdsMediationSettings& row = advertisements[i];
        row.Init();
        // A second profile load binds again: one order handler per row.
        orderConnections[i] = row.OnChangeOrder.Connect([this] { OnChangeOrder(); });
    }
    current = 0;
    initialized = true;
    // The handlers connected above sort on later changes; the first sort has to be made here, once
    // all rows are initialised.
    OnChangeOrder();
}

void AdsContainer::OnChangeOrder() {
    if (order.size() != advertisements.size()) ResetOrder();
    // Sorts positions, not rows. If row 0 has no order record, row 1 has order 2 and row 2 has
    // order 1, the result is 2, 1, 0. Equal orders keep the relative places they already had.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const AdsMediationSettings& left = advertisements[a];
        const AdsMediationSettings& right = advertisements[b];
        if (left.HasOrder() != right.HasOrder()) return left.HasOrder();
        return left.Order() < right.Order();
    });
}

void AdsContainer::Advance() {
    ++current;
    if (current >= Count()) current = 0;
}

bool AdsContainer::AdAvailable(std::string_view placementId) {
    if (!initialized) {
        Engine::Log::Warning("Ads are asked for before the profile has loaded");
        return false;
    }
    if (order.empty()) {
        Engine::Log::Error("All ads is not AVAILABLE");
        return false;
    }
    if (current < 0 || current >= Count()) current = 0;
    return TurnToAvailable(placementId);
}

// Asks each row at most once, beginning with the current one: with three rows and the turn at 1 it
// tries 1, 2, 0 and gives up on reaching 1 again. On success the turn stays moved, so even an
// AdAvailable query can decide which row shows next.
bool AdsContainer::TurnToAvailable(std::string_view placementId) {
    const int32_t start = current;
    while (!At(current).AdAvailable(placementId)) {
        Advance();
        if (current == start) {
            Engine::Log::Error("All ads is not AVAILABLE");
            return false;
        }
    }
    return true;
}

void AdsContainer::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    if (!initialized || order.empty()) {
        Engine::Log::Warning(ExtensionMethods::Format(
            "Ads placement '{0}' is not shown: {1}", placementId,
            initialized ? "the ads mediation has no rows" : "the profile has not loaded yet"));
        // The refusal also goes through the pending list, so the caller hears it from a later
        // Deliver. The null provider does no harm, because the entry is marked answered at once
        // and Deliver tests that first.
        Guard(placementId, std::move(callback), nullptr)(false);
        return;
    }
    if (current < 0 || current >= Count()) current = 0;

    // Pass over the rows whose turn is used up, refilling each for its next turn.
    const int32_t start = current;
    while (At(current).Current() <= 0) {
        At(current).SetCurrent(At(current).Max());
        Advance();
        // One full round has refilled all rows, so the starting row takes the show. Without this
        // stop, rows with a maximum of 0 would keep the loop running forever.
        if (current == start) {
            Engine::Log::Error("All ads counts is ZERO");
            break;
        }
    }

    // Find a row that has the placement; with none, the turn stays where the search began.
    TurnToAvailable(placementId);

    // Refers to the row itself, not to its place in the turn order, so a sort during the show does
    // not change whose count is lowered below.
    AdsMediationSettings& row = At(current);
    // Even without an available row the show goes to that provider, which then answers false.
    row.ShowAds(placementId, Guard(placementId, std::move(callback), row.Provider()));

    // The count drops per show asked for, whatever its result. With a maximum of 2, the first show
    // leaves 1 and the row keeps the turn; the second leaves 0, so the row is refilled and the
    // turn moves on. The search above can also stop at a row already at 0, which then shows one ad
    // and is refilled the same way.
    row.SetCurrent(row.Current() - 1);
    if (row.Current() > 0) return;
    row.SetCurrent(row.Max());
    Advance();
}

std::function<void(bool)> AdsContainer::Guard(std::string_view placementId, std::function<void(bool)> callback,
                                              IAdsService* provider) {
    auto entry = std::make_shared<PendingAnswer>();
    entry->placementId = std::string(placementId);
    entry->callback = std::move(callback);
    entry->provider.Reset(provider);
    entry->askedFrame = Engine::Time::FrameCount();
    pending.push_back(entry);
    return [entry](bool result) {
        if (entry->answered) {
            Engine::Log::Warning("Ads placement '" + entry->placementId +
                                 "' was answered again: the first answer counts");
            return;
        }
        // Set before the delivered check, so that a further report after a late one is still
        // recognised as a repeat.
        entry->answered = true;
        // Already answered false because its provider or this service went first.
        if (entry->delivered) return;
        entry->result = result;
    };
}

// With all set, the frame rule is skipped and unanswered entries count as false.
void AdsContainer::Deliver(bool all) {
    const int64_t frame = Engine::Time::FrameCount();
    std::vector<std::shared_ptr<PendingAnswer>> due;
    std::erase_if(pending, [&](const std::shared_ptr<PendingAnswer>& entry) {
        if (entry->answered) {
            // A result reported in the asking frame waits: asked and answered in frame 10, it goes
            // out in frame 11 at the earliest.
            if (!all && frame <= entry->askedFrame) return false;
        } else if (entry->provider.Expired()) {
            Engine::Log::Warning("The ads provider of placement '" + entry->placementId +
                                 "' went before it answered: the ad counts as not watched");
            entry->result = false;
        } else if (all) {
            entry->result = false;
        } else {
            // A live provider that has not answered keeps its entry waiting, with no time limit.
            return false;
        }
        entry->delivered = true;
        due.push_back(entry);
        return true;
    });
    // Callbacks run only after the due entries have left pending, since a callback may call
    // ShowAds and add to that list.
    for (const std::shared_ptr<PendingAnswer>& entry : due) {
        // Moved out because the provider may keep the entry alive; whatever the callback captured
        // is then released after this pass.
        std::function<void(bool)> callback = std::move(entry->callback);
        if (!callback) continue;
        // A callback that throws must not cost the remaining callers their answers.
        try {
            callback(entry->result);
        } catch (const std::exception& error) {
            Engine::Log::Error("The answer to ads placement '" + entry->placementId + "' failed: " + error.what());
        } catch (...) {
            Engine::Log::Error("The answer to ads placement '" + entry->placementId + "' failed");
        }
    }
}

} // namespace Qorv
