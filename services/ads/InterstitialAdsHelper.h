#pragma once

#include "core/contracts/IPayer.h"
#include "data/reference/ReferenceGetter.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Qorv {

/// The frequency rule of interstitial ads that editions hold: every call counts one request, and
/// from the minimum on every freq-th request shows an ad, through the designer's ad price (never a
/// provider). The counters are the player's integer records.
///
/// Designer fields: "minCount", "freqAds", "endsCount", "lastADSShowDate", "bannerEnabled" (each
/// a record pointer, by default to its "longs.ads..." record) and "priceBattleCompleteAds" (a
/// pointer to the ad price record).
class InterstitialAdsHelper : public Engine::Object {
public:
    InterstitialAdsHelper();

    /// "longs.ads.minrequestnumber": the first request that may show an ad.
    ReferenceGetter minCount;
    /// "longs.ads.freq": every how many requests an ad shows.
    ReferenceGetter freqAds;
    /// "longs.ads.currentrequestnumber": the requests so far.
    ReferenceGetter endsCount;
    /// "longs.ads.lastday": day of the year (1 to 366) of the last ad shown.
    ReferenceGetter lastADSShowDate;
    /// "longs.ads.banner.enabled": above 0 while the banner is on.
    ReferenceGetter bannerEnabled;
    /// The ad price paid to show the ad.
    ReferenceGetter priceBattleCompleteAds;

    /// The banner record exists and its value is above 0.
    bool BannerEnabled();

    /// Counts one request; true when this request shows an ad: it is not below the minimum and is
    /// a multiple of the frequency (at least 1). False, and reported, when a record is missing.
    virtual bool Check();
    /// When Check passes, pays the ad price (the payment's answer goes to OnPayAds) and gives what
    /// the payment gives; else false.
    virtual bool ShowADS();
    /// After an ad: the last-day record takes today's day of the year when it differs.
    void OnPayAds(bool result);

    void DeclareFields(Engine::FieldVisitor& v);

private:
    IPayer* Payer();

    Engine::Ref<IPayer> payer;
};

} // namespace Qorv
