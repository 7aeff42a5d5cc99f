#pragma once

#include "services/ads/AdType.h"
#include "services/ads/AdsLogicBase.h"
#include "services/ads/IAdsNetwork.h"

#include <functional>
#include <string>

namespace Qorv {

/// Base of the logics bound to an ad network through IAdsNetwork (the AppLovin and IronSource
/// rewarded and interstitial logics). It holds the placement's ids and its result handler; the
/// concrete logics turn the network's events into one result per show.
class AdsLogicIronSource : public AdsLogicBase {
public:
    /// placementId: the game's placement id; platformId: the network's unit id of the running
    /// platform; callback: the placement's result handler.
    AdsLogicIronSource(std::string placementId, std::string platformId, std::function<void(bool)> callback);
    /// Unhooks the network's events and stops a pending reload.
    ~AdsLogicIronSource() override;

    std::string placementId;
    std::string platformId;
    /// The result handler of the show under way; run once by the handler of the event that ends a
    /// show, then cleared. Show re-arms it.
    std::function<void(bool)> callback;

    /// The kind of ads of this logic.
    virtual AdType Type() const = 0;

    /// Switches the logic to another network (unhooks from the old one, hooks to the new one).
    void SetNetwork(IAdsNetwork* value);
    /// The network it is hooked to, or nullptr.
    IAdsNetwork* Network() const { return network.Get(); }

    /// Hooks the network's events to this logic.
    virtual void Subscribe();
    /// Unhooks them.
    virtual void UnSubscribe();

    /// What a network that reports in general terms (the local one) says when an ad of this logic
    /// could not be shown: this network's failed-to-show event.
    virtual void ReportShowFailed(int errorCode) = 0;
    /// ... and when a shown ad ended, completed (watched to its end) or not: this network's events
    /// of the end of a show, in the order the network sends them.
    virtual void ReportShowEnded(bool completed) = 0;

protected:
    /// Whether the network has an ad of the unit ready (false without a network).
    bool NetworkReady();
    /// Asks the network for an ad of the unit.
    void NetworkLoad();
    /// Re-arms the result handler and asks the network to show; without a network the show fails
    /// at once.
    void NetworkShow();
    /// Runs the result handler of the show under way with result, once.
    void Answer(bool result);
    /// Loads again 3 s later through the routine host (a newer reload replaces a pending one).
    void ReloadLater();

private:
    std::function<void(bool)> resultHandler;
    Engine::Ref<IAdsNetwork> network;
};

} // namespace Qorv
