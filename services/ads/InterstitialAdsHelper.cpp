/*
 * Decides which requests for an interstitial show an ad and pays the ad price for those that do.
 * ShowADS asks Check, which counts the request in the player's records, then starts the payment,
 * whose answer comes back to OnPayAds to note the day. Calling Check alone also uses up a request.
 */
#include "services/ads/InterstitialAdsHelper.h"

#include "core/registry/ExtensionsBase.h"
#include "data/player/DataLong.h"
#include "data/prices/IPrice.h"
#include "engine/Log.h"
#include "engine/WallClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Qorv {

namespace {

// Fetches a record and reports a missing one by its role and id, leaving the caller to stop on
// nullptr.
DataLong* RecordOf(ReferenceGetter& getter, const char* what) {
    DataLong* record = getter.GetData<DataLong>();
    if (!record)
        Engine::Log::Error(std::string("InterstitialAdsHelper: the ") + what + " record '" + getter.ReferenceId() +
                           "' is missing");
    return record;
}

// Day of the year in the local calendar, 1 to 366.
int64_t TodayOfYear() {
    const auto now = static_cast<std::time_t>(Engine::WallClock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_yday counts from 0, so 1 January gives 1 and 31 December of a leap year gives 366.
    return local.tm_yday + 1;
}

} // namespace

InterstitialAdsHelper::InterstitialAdsHelper()
    : minCount(ReferenceType::Longs, "longs.ads.minrequestnumber"), freqAds(ReferenceType::Longs, "longs.ads.freq"),
      endsCount(ReferenceType::Longs, "longs.ads.currentrequestnumber"),
      lastADSShowDate(ReferenceType::Longs, "longs.ads.lastday"),
      bannerEnabled(ReferenceType::Longs, "longs.ads.banner.enabled") {}

void InterstitialAdsHelper::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, minCount);
    QORV_FIELD(v, freqAds);
    QORV_FIELD(v, endsCount);
    QORV_FIELD(v, lastADSShowDate);
    QORV_FIELD(v, bannerEnabled);
    QORV_FIELD(v, priceBattleCompleteAds);
}

// Caches the payer weakly and looks it up again once it has gone; nullptr while no profile service
// is registered.
IPayer* InterstitialAdsHelper::Payer() {
    if (IPayer* cached = payer.Get()) return cached;
    if (!ExtensionsBase::Exists(StaticType::ProfileCommon)) return nullptr;
    IPayer* found = ExtensionsBase::Instance<IPayer>(StaticType::ProfileCommon);
    payer.Reset(found);
    return found;
}

bool InterstitialAdsHelper::BannerEnabled() {
    // Read without RecordOf, so a missing record means the banner is off and nothing is logged.
    const DataLong* record = bannerEnabled.GetData<DataLong>();
    return record && record->Value() > 0;
}

bool InterstitialAdsHelper::Check() {
    DataLong* counter = RecordOf(endsCount, "request counter");
    DataLong* minimum = RecordOf(minCount, "minimum");
    DataLong* frequency = RecordOf(freqAds, "frequency");
    // Tested before the increment, so a request is not counted unless all three records exist.
    if (!counter || !minimum || !frequency) return false;
    // The request counts itself before the comparison. With minimum 3 and frequency 2, requests 1
    // and 2 are too early, 3 leaves remainder 1, and 4 shows an ad.
    counter->Increment(1);
    // Single precision, as the rule has always compared them.
    const auto requests = static_cast<float>(counter->Value());
    if (requests < static_cast<float>(minimum->Value())) return false;
    // A frequency of 0 or less becomes 1, so every request from the minimum on shows an ad; fmod
    // by zero would give NaN and never match.
    const float every = std::max(static_cast<float>(frequency->Value()), 1.0f);
    return std::fmod(requests, every) == 0.0f;
}

bool InterstitialAdsHelper::ShowADS() {
    if (!Check()) return false;
    IPrice* price = priceBattleCompleteAds.GetRef<IPrice>();
    if (!price) {
        Engine::Log::Error("InterstitialAdsHelper: the ad price '" + priceBattleCompleteAds.ReferenceId() +
                           "' is missing");
        return false;
    }
    // The answer may come after this helper has gone, so the callback holds it weakly and then
    // does nothing.
    return price->Pay(Payer(), [self = Engine::Ref<InterstitialAdsHelper>(this)](bool result) {
        if (InterstitialAdsHelper* live = self.Get()) live->OnPayAds(result);
    });
}

void InterstitialAdsHelper::OnPayAds(bool result) {
    (void)result;
    DataLong* lastDay = RecordOf(lastADSShowDate, "last day");
    if (!lastDay) return;
    const int64_t today = TodayOfYear();
    if (lastDay->Value() != today) lastDay->Set(today);
}

} // namespace Qorv
