#pragma once

#include "services/ads/AdsNetworkKeys.h"

#include <string>

namespace Qorv {

class AdsLogicIronSource;

/// The calls the ad logics make into an ad network's SDK: the seam where a real SDK adapter plugs
/// in. A logic subscribes when it is made and unsubscribes when it goes; the SDK reports what
/// happens to a unit's ads by calling the event handlers of the logic kind it serves
/// (AdsLogicAppLovinRewarded::OnRewardedAdHiddenEvent, ...), on the main thread, after the call
/// that caused them has returned. An implementation is also an Engine::Object: logics and
/// placements hold it weakly (one that is not reads as no network at all).
class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;

    /// Starts the SDK with the provider's keys.
    virtual void Init(const AdsNetworkKeys& keys) = 0;
    /// Hooks the network's events of the logic's unit to the logic.
    virtual void Subscribe(AdsLogicIronSource& logic) = 0;
    /// Unhooks them; the logic is about to go.
    virtual void UnSubscribe(AdsLogicIronSource& logic) = 0;
    /// Whether an ad of the logic's unit is loaded and can be shown now.
    virtual bool Ready(const AdsLogicIronSource& logic) = 0;
    /// Asks for an ad of the logic's unit.
    virtual void Load(AdsLogicIronSource& logic) = 0;
    /// Shows the loaded ad of the logic's unit; the outcome comes back through the logic's events.
    virtual void Show(AdsLogicIronSource& logic) = 0;
};

} // namespace Qorv
