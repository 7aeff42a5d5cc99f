#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "services/ads/AdType.h"
#include "services/ads/AdsLocalSettings.h"
#include "services/ads/IAdsNetwork.h"
#include "services/ads/AdsNetworkKeys.h"

namespace Qorv {

/// The network of a provider that has no SDK adapter: the local stand-in of each kind of ads when
/// it is switched on, and otherwise a network that never has an ad ready, whose shows fail on the
/// next frame. Results come back through the logics' own network events, on later frames, by
/// routines of the host behaviour (the provider); they are dropped when the host goes.
class AdsLocalNetwork : public Engine::Object, public IAdsNetwork {
public:
    explicit AdsLocalNetwork(Engine::Behaviour* host) : host(host) {}

    /// Local rewarded ads.
    AdsLocalSettings rewarded;
    /// Local interstitial ads.
    AdsLocalSettings interstitial;

    /// The settings of a kind.
    const AdsLocalSettings& For(AdType type) const { return type == AdType::Interstial ? interstitial : rewarded; }

    void Init(const AdsNetworkKeys& keys) override { (void)keys; }
    void Subscribe(AdsLogicIronSource& logic) override { (void)logic; }
    void UnSubscribe(AdsLogicIronSource& logic) override { (void)logic; }
    /// True while the local ads of the logic's kind are switched on.
    bool Ready(const AdsLogicIronSource& logic) override;
    /// A local ad needs no loading.
    void Load(AdsLogicIronSource& logic) override { (void)logic; }
    /// With local ads of the kind on: the ad ends after the delay with the result; otherwise the
    /// show fails on the next frame.
    void Show(AdsLogicIronSource& logic) override;

private:
    Engine::Ref<Engine::Behaviour> host;
};

} // namespace Qorv
