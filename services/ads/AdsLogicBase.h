#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Object.h"
#include "services/ads/AdsCallbacks.h"

namespace Qorv {

/// The network side of one placement: readiness, loading and showing. The base has no network:
/// never ready, and loading and showing do nothing.
class AdsLogicBase : public Engine::Object {
public:
    AdsLogicBase() = default;
    ~AdsLogicBase() override = default;
    AdsLogicBase(const AdsLogicBase&) = delete;
    AdsLogicBase& operator=(const AdsLogicBase&) = delete;

    /// Not used by the logics; results go through the placement's handler.
    AdsCompleteHandler OnAdsComplete;

    /// Whether an ad can be shown now.
    virtual bool Ready() { return false; }
    /// Shows the ad; parameters hold the provider's scene object.
    virtual void Show(const MessageParameters& parameters) { (void)parameters; }
    /// Asks the network for an ad.
    virtual void Load(const MessageParameters& parameters) { (void)parameters; }
};

} // namespace Qorv
