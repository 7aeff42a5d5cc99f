/*
 * Answers an IronSource interstitial show from the event that ends it, then asks for the next ad.
 * Load and Show go to the network helpers of the base class, and the Report methods replay a
 * general outcome as this network's events.
 */
#include "services/ads/AdsLogicIronSourceInterstial.h"

namespace Qorv {

void AdsLogicIronSourceInterstial::Load(const MessageParameters& parameters) {
    (void)parameters;
    NetworkLoad();
}

void AdsLogicIronSourceInterstial::Show(const MessageParameters& parameters) {
    (void)parameters;
    NetworkShow();
}

void AdsLogicIronSourceInterstial::InterstitialAdClosedEvent() {
    // The handler runs before the next load is requested.
    Answer(true);
    Load({});
}

void AdsLogicIronSourceInterstial::InterstitialAdShowFailedEvent(int errorCode) {
    (void)errorCode;
    Answer(false);
    Load({});
}

// These events change nothing: readiness is asked of the network, and only closing or failing ends
// a show.
void AdsLogicIronSourceInterstial::InterstitialAdReadyEvent() {}
void AdsLogicIronSourceInterstial::InterstitialAdOpenedEvent() {}
void AdsLogicIronSourceInterstial::InterstitialAdShowSucceededEvent() {}
void AdsLogicIronSourceInterstial::InterstitialAdClickedEvent() {}

void AdsLogicIronSourceInterstial::ReportShowFailed(int errorCode) { InterstitialAdShowFailedEvent(errorCode); }

void AdsLogicIronSourceInterstial::ReportShowEnded(bool completed) {
    // An interstitial that did not complete is one the network could not show.
    if (!completed) {
        InterstitialAdShowFailedEvent(0);
        // Stops before the closed event, which would request a second load.
        return;
    }
    InterstitialAdOpenedEvent();
    InterstitialAdShowSucceededEvent();
    InterstitialAdClosedEvent();
}

} // namespace Qorv
