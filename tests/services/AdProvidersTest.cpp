/*
 * Drives ad placements, their per-network logics, the ad providers and the interstitial pacing
 * helper against recording doubles in a simulated scene whose time advances by Step and Run. A
 * show starts at a provider or placement, passes through a logic to a network, and its result
 * comes back through the placement's handler and analytics to the caller's callback. The tests
 * check what arrives, how many times and in which frame. Most are tables of cases, and each case
 * builds fresh doubles so that counters, logs and turns start from zero. A fatal ASSERT inside
 * such a loop ends the whole test, so later rows then go unchecked.
 */
#include "tests/services/AdDoubles.h"

#include "core/routines/Routines.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/ManualClock.h"
#include "services/ServiceConfig.h"
#include "services/ads/AdsAdmob.h"
#include "services/ads/AdsAppLovin.h"
#include "services/ads/AdsContainer.h"
#include "services/ads/AdsFacebook.h"
#include "services/ads/AdsIronSource.h"
#include "services/ads/AdsLogicAppLovinInterstial.h"
#include "services/ads/AdsLogicAppLovinRewarded.h"
#include "services/ads/AdsLogicIronSourceInterstial.h"
#include "services/ads/AdsLogicIronSourceRewarded.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPlacementBase.h"
#include "services/ads/InterstitialAdsHelper.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvAdsTest;
using Engine::LogLevel;

namespace {

// Builds a placement with different Android and iOS unit ids, so a test that expects "unit-ios"
// would notice if the wrong platform's id were picked. Only the iOS id can be overridden by the
// caller.
AdsPlacementBase Placement(std::string id, AdsLogicType logicType, AdType type, std::string unit = "unit-ios") {
    AdsPlacementBase placement;
    placement.placementId = std::move(id);
    placement.logicType = logicType;
    placement.type = type;
    placement.androidId = "unit-android";
    placement.iosId = std::move(unit);
    return placement;
}

// Bad JSON is recorded as a non-fatal failure and gives an empty dictionary, so the test runs on.
// That is why the condition is checked a second time before the dereference. The dictionary is
// returned by value because the parsed value is local.
Engine::ValueDict Parse(std::string_view json) {
    std::optional<Engine::Value> parsed = Engine::Json::Parse(json);
    EXPECT_TRUE(parsed && parsed->AsDict()) << json;
    return parsed && parsed->AsDict() ? *parsed->AsDict() : Engine::ValueDict{};
}

// Gives null for an absent key. Callers that are not sure of the key assert on the pointer before
// they dereference it.
const Engine::Value* Key(const Engine::ValueDict& data, std::string_view key) { return data.Find(key); }

} // namespace

TEST(AdPlacements, TheLaterOfTwoPlacementsWithOneIdWins) {
    AdsScene scene;
    auto* provider = scene.Create<AdsIronSource>("IronSource");
    // The two "reward" entries differ in kind and have another id between them, so the lookup has
    // to go on past its first match instead of stopping there.
    provider->placementsList = {Placement("reward", AdsLogicType::IronSource, AdType::Rewarded),
                                Placement("other", AdsLogicType::IronSource, AdType::Rewarded),
                                Placement("reward", AdsLogicType::IronSource, AdType::Interstial)};
    ASSERT_NE(provider->GetPlacement("reward"), nullptr);
    // Compares addresses, not ids: both "reward" entries would pass a comparison by id. It also
    // shows that the lookup returns the list's own element, not a copy, so the pointer depends on
    // the list staying as it is.
    EXPECT_EQ(provider->GetPlacement("reward"), &provider->placementsList[2]);
    EXPECT_EQ(provider->GetPlacement("missing"), nullptr);
}

TEST(AdPlacements, ALogicIsChosenByLogicTypeAndKindAndBuiltOnce) {
    // One combination of logic type and ad kind with the logic expected for it. The unit is the id
    // the logic should pass to the network as its platform id.
    struct Case {
        AdsLogicType logicType;
        AdType type;
        const char* kind;  // nullptr: no logic
        const char* unit;
    };
    // AppLovin logics are expected to carry the placement's unit id, while IronSource logics carry
    // the placement id itself, here "reward". The last two rows have no logic, so their unit is
    // not looked at.
    const std::vector<Case> cases = {
        {AdsLogicType::AppLovin, AdType::Rewarded, "AppLovinRewarded", "unit-ios"},
        {AdsLogicType::AppLovin, AdType::Interstial, "AppLovinInterstial", "unit-ios"},
        {AdsLogicType::IronSource, AdType::Rewarded, "IronSourceRewarded", "reward"},
        {AdsLogicType::IronSource, AdType::Interstial, "IronSourceInterstial", "reward"},
        {AdsLogicType::EngineAds, AdType::Rewarded, nullptr, nullptr},
        {AdsLogicType::Admob, AdType::Interstial, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.logicType) + " " + ToString(c.type));
        // A log for each case: the count of one error below would otherwise include errors from
        // earlier rows.
        Engine::LogCapture log;
        RecordingNetwork network;
        AdsPlacementBase placement = Placement("reward", c.logicType, c.type);
        // The network is set before the first Logic() call, because that call builds the logic and
        // the subscription is expected to be found in this recorder.
        placement.SetNetwork(&network);
        AdsLogicBase* logic = placement.Logic();
        EXPECT_EQ(placement.Logic(), logic) << "built once";
        if (!c.kind) {
            EXPECT_EQ(logic, nullptr);
            // This is the third request for a logic that does not exist. The failed attempt has to
            // be remembered, or the log would hold three errors instead of one.
            placement.Logic();
            EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a missing logic is reported once";
            // A placement without a logic must still answer a readiness question, with false,
            // rather than follow a null pointer.
            EXPECT_FALSE(placement.Ready());
            continue;
        }
        // Finds the concrete class at run time. A null logic or an unexpected class ends as "?",
        // which matches no row and so fails with a readable text.
        std::string kind = dynamic_cast<AdsLogicAppLovinRewarded*>(logic)       ? "AppLovinRewarded"
                           : dynamic_cast<AdsLogicAppLovinInterstial*>(logic)   ? "AppLovinInterstial"
                           : dynamic_cast<AdsLogicIronSourceRewarded*>(logic)   ? "IronSourceRewarded"
                           : dynamic_cast<AdsLogicIronSourceInterstial*>(logic) ? "IronSourceInterstial"
                                                                                : "?";
        EXPECT_EQ(kind, c.kind);
        // The AppLovin logics are expected to pass this cast too: AdsLogicIronSource serves as the
        // common base through which the tests reach platformId, placementId and SetNetwork.
        auto* bound = dynamic_cast<AdsLogicIronSource*>(logic);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->platformId, c.unit);
        EXPECT_EQ(bound->placementId, "reward");
        // Compares two booleans, so it checks both directions: the AppLovin rows must log this
        // text at error level and the IronSource rows must not.
        EXPECT_EQ(log.Contains("reward Subscribe", LogLevel::Error), c.logicType == AdsLogicType::AppLovin);

        // Readiness, loading and showing all reach the network through that one logic.
        network.ready = true;
        EXPECT_TRUE(placement.Ready());
        placement.Load({});
        placement.Show({});
        ASSERT_GE(network.calls.size(), 4u);
        // Init is left out of the comparison with the logic. Each other recorded call must carry
        // the same logic object, which would fail if Load or Show built a second one.
        for (const RecordingNetwork::Call& call : network.calls) {
            if (call.what != "Init") {
                EXPECT_EQ(call.logic, bound) << call.what;
            }
        }
        // Logic, Ready, Load and Show have all run by now, so a subscription made on each use
        // would be counted more than once here.
        EXPECT_EQ(network.Count("Subscribe"), 1u);
    }
}

TEST(AdPlacements, AResultReachesTheHandlerOnceThenAnalyticsUnderTheLogicTypesName) {
    for (AdsLogicType logicType : {AdsLogicType::IronSource, AdsLogicType::AppLovin}) {
        SCOPED_TRACE(ToString(logicType));
        AdsScene scene;
        auto* analytics = scene.Create<RecordingAnalitycs>("Analytics");
        AdsPlacementBase placement = Placement("double", logicType, AdType::Rewarded);
        // Collects the handler's calls as text, so a single comparison covers the id, the result
        // and the number of calls.
        std::vector<std::string> order;
        placement.OnAdsComplete = [&](const std::string& id, bool result) {
            order.push_back(id + (result ? " true" : " false"));
            // Runs inside the handler. Were the report sent first, the recorder would already hold
            // events at this point.
            EXPECT_TRUE(analytics->events.empty()) << "the handler runs before the report";
        };
        placement.HandleShowResult(true);
        // The first result used up the handler, so this one finds none. It must still be reported,
        // which is what gives the second pair of events.
        placement.HandleShowResult(false);
        EXPECT_EQ(order, std::vector<std::string>{"double true"});

        // Two results give two events each: entries 0 and 1 belong to the true result, 2 and 3 to
        // the false one.
        ASSERT_EQ(analytics->events.size(), 4u) << "every result is reported, handled or not";
        EXPECT_EQ(analytics->events[0].kind, "event");
        EXPECT_EQ(analytics->events[0].name, "video_ads_watch");
        EXPECT_EQ(analytics->events[1].kind, "ads");
        EXPECT_EQ(analytics->events[1].name, "ad_watched");
        const Engine::ValueDict& data = analytics->events[0].data;
        // The size check rules out extra fields, and the lookups below then account for all three:
        // placement, result and type.
        EXPECT_EQ(data.Size(), 3u);
        ASSERT_NE(Key(data, "placement"), nullptr);
        EXPECT_EQ(*Key(data, "placement")->AsText(), "double");
        ASSERT_NE(Key(data, "result"), nullptr);
        EXPECT_TRUE(*Key(data, "result")->AsBool());
        ASSERT_NE(Key(data, "type"), nullptr);
        // AsText gives null when the value is not text, so a type sent as a raw enum number stops
        // here instead of being dereferenced on the next line.
        ASSERT_NE(Key(data, "type")->AsText(), nullptr) << "the name, not the number";
        EXPECT_EQ(*Key(data, "type")->AsText(), ToString(logicType));
        // Entry 3 is the "ads" record of the second result, so this also shows that the false
        // result was not replaced by the first one.
        EXPECT_FALSE(*Key(analytics->events[3].data, "result")->AsBool());
    }
}

TEST(AdLogics, AFailedLoadLoadsAgainThreeSecondsLaterAndRepeatsKeepOneReload) {
    // A row pairs a factory with the failure event of the same class. They must stay matched,
    // because the event function downcasts with static_cast, which does no check at run time.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<AdsLogicIronSource>()> make;
        std::function<void(AdsLogicIronSource&)> fail;
        const char* logged;
    };
    // The two classes name their load failure event differently but must behave alike. A null
    // logged text means that the row makes no claim about the log.
    const std::vector<Case> cases = {
        {"AppLovin rewarded",
         [] { return std::make_unique<AdsLogicAppLovinRewarded>("reward", "unit-7", nullptr); },
         [](AdsLogicIronSource& l) { static_cast<AdsLogicAppLovinRewarded&>(l).OnRewardedAdLoadFailedEvent("unit-7", 204); },
         "OnRewardedAdLoadFailedEvent! unit-7"},
        {"AppLovin interstitial",
         [] { return std::make_unique<AdsLogicAppLovinInterstial>("inter", "unit-8", nullptr); },
         [](AdsLogicIronSource& l) { static_cast<AdsLogicAppLovinInterstial&>(l).OnInterstitialFailedEvent("unit-8", 204); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsScene scene;
        scene.Create<Routines>("Routines");
        // Declared before the logic, so it is destroyed after it and the pointer given to
        // SetNetwork stays valid for the logic's whole life.
        RecordingNetwork network;
        std::unique_ptr<AdsLogicIronSource> logic = c.make();
        logic->SetNetwork(&network);

        c.fail(*logic);
        if (c.logged) {
            EXPECT_TRUE(scene.log.Contains(c.logged, LogLevel::Error));
        }
        // Stops just short of the three seconds. The next 0.2 brings the total to 3.1, so the
        // reload must fall between the two checks.
        scene.Run(2.9);
        EXPECT_EQ(network.Count("Load"), 0u);
        scene.Run(0.2);
        EXPECT_EQ(network.Count("Load"), 1u);

        // A second failure while a reload waits replaces it.
        c.fail(*logic);
        scene.Run(1.0);
        c.fail(*logic);
        // Now 3.5 seconds have passed since the first failure but 2.5 since the second. A first
        // reload that had not been cancelled would already have raised the count to 2.
        scene.Run(2.5);
        EXPECT_EQ(network.Count("Load"), 1u);
        // Reaches 3.1 seconds after the second failure, when the replacement is due.
        scene.Run(0.6);
        EXPECT_EQ(network.Count("Load"), 2u);
        // A long quiet run shows that the replaced reload was dropped, not merely delayed, and
        // that a load does not schedule another by itself.
        scene.Run(5.0);
        EXPECT_EQ(network.Count("Load"), 2u);

        // A logic that goes takes its reload with it.
        c.fail(*logic);
        logic.reset();
        // Longer than the three second delay, so a reload that outlived its logic would have fired
        // by now, on a destroyed object.
        scene.Run(4.0);
        EXPECT_EQ(network.Count("Load"), 2u);
    }
}

TEST(AdLogics, TheNetworksEventsEndEachShowWithOneAnswer) {
    using Event = std::function<void(AdsLogicIronSource&)>;
    // These four helpers turn the common base reference back into the concrete class so that a row
    // can raise its network's own events. The cast is unchecked: a row must use the helper that
    // fits its logicType and type.
    auto appLovinRewarded = [](AdsLogicIronSource& l) -> AdsLogicAppLovinRewarded& {
        return static_cast<AdsLogicAppLovinRewarded&>(l);
    };
    auto appLovinInter = [](AdsLogicIronSource& l) -> AdsLogicAppLovinInterstial& {
        return static_cast<AdsLogicAppLovinInterstial&>(l);
    };
    auto ironRewarded = [](AdsLogicIronSource& l) -> AdsLogicIronSourceRewarded& {
        return static_cast<AdsLogicIronSourceRewarded&>(l);
    };
    auto ironInter = [](AdsLogicIronSource& l) -> AdsLogicIronSourceInterstial& {
        return static_cast<AdsLogicIronSourceInterstial&>(l);
    };
    // Events run in order after one show. The answers are what the handler must receive, and loads
    // is the total number of Load calls those events may cause.
    struct Case {
        const char* name;
        AdsLogicType logicType;
        AdType type;
        std::vector<Event> events;
        std::vector<bool> answers;
        size_t loads;
    };
    // Loads are counted per event, answers per show. An AppLovin rewarded ad that fails to display
    // and is then hidden loads twice, yet gives one false. IronSource interstitials closed twice
    // likewise load twice and give one true, while the IronSource rewarded rows expect no load at
    // all.
    const std::vector<Case> cases = {
        {"AppLovin rewarded: reward, then hidden", AdsLogicType::AppLovin, AdType::Rewarded,
         {[&](auto& l) { appLovinRewarded(l).OnRewardedAdDisplayedEvent("u"); },
          [&](auto& l) { appLovinRewarded(l).OnRewardedAdReceivedRewardEvent("u"); },
          [&](auto& l) { appLovinRewarded(l).OnRewardedAdHiddenEvent("u"); }},
         {true}, 1},
        {"AppLovin rewarded: hidden without a reward", AdsLogicType::AppLovin, AdType::Rewarded,
         {[&](auto& l) { appLovinRewarded(l).OnRewardedAdHiddenEvent("u"); }}, {false}, 1},
        {"AppLovin rewarded: failed to display", AdsLogicType::AppLovin, AdType::Rewarded,
         {[&](auto& l) { appLovinRewarded(l).OnRewardedAdFailedToDisplayEvent("u", 3); },
          [&](auto& l) { appLovinRewarded(l).OnRewardedAdHiddenEvent("u"); }},
         {false}, 2},
        // Only the closed event answers an AppLovin interstitial, and it answers false.
        {"AppLovin interstitial: dismissed", AdsLogicType::AppLovin, AdType::Interstial,
         {[&](auto& l) { appLovinInter(l).OnInterstitialDismissedEvent("u"); }}, {}, 1},
        {"AppLovin interstitial: dismissed, then closed", AdsLogicType::AppLovin, AdType::Interstial,
         {[&](auto& l) { appLovinInter(l).OnInterstitialDismissedEvent("u"); },
          [&](auto& l) { appLovinInter(l).RewardedVideoAdClosedEvent(); },
          [&](auto& l) { appLovinInter(l).RewardedVideoAdClosedEvent(); }},
         {false}, 1},
        {"AppLovin interstitial: failed to display", AdsLogicType::AppLovin, AdType::Interstial,
         {[&](auto& l) { appLovinInter(l).InterstitialFailedToDisplayEvent("u", 3); }}, {}, 1},
        {"AppLovin interstitial: watched to its end on the local network", AdsLogicType::AppLovin, AdType::Interstial,
         {[&](auto& l) { l.ReportShowEnded(true); }}, {false}, 1},
        {"AppLovin interstitial: closed as a video", AdsLogicType::AppLovin, AdType::Interstial,
         {[&](auto& l) { appLovinInter(l).RewardedVideoAdClosedEvent(); },
          [&](auto& l) { appLovinInter(l).OnInterstitialDismissedEvent("u"); }},
         {false}, 1},
        {"IronSource rewarded: reward, then closed", AdsLogicType::IronSource, AdType::Rewarded,
         {[&](auto& l) { ironRewarded(l).RewardedVideoAdRewardedEvent(); },
          [&](auto& l) { ironRewarded(l).RewardedVideoAdClosedEvent(); }},
         {true}, 0},
        {"IronSource rewarded: closed", AdsLogicType::IronSource, AdType::Rewarded,
         {[&](auto& l) { ironRewarded(l).RewardedVideoAdClosedEvent(); }}, {false}, 0},
        {"IronSource interstitial: closed twice", AdsLogicType::IronSource, AdType::Interstial,
         {[&](auto& l) { ironInter(l).InterstitialAdClosedEvent(); },
          [&](auto& l) { ironInter(l).InterstitialAdClosedEvent(); }},
         {true}, 2},
        {"IronSource interstitial: show failed", AdsLogicType::IronSource, AdType::Interstial,
         {[&](auto& l) { ironInter(l).InterstitialAdShowFailedEvent(7); }}, {false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        RecordingNetwork network;
        AdsPlacementBase placement = Placement("reward", c.logicType, c.type);
        placement.SetNetwork(&network);
        std::vector<bool> answers;
        placement.OnAdsComplete = [&answers](const std::string&, bool result) { answers.push_back(result); };
        // The show comes first because it arms the answer; the events that follow then end this
        // show.
        placement.Show({});
        auto* logic = dynamic_cast<AdsLogicIronSource*>(placement.Logic());
        ASSERT_NE(logic, nullptr);
        for (const Event& event : c.events) event(*logic);
        // Compares the whole list, so both a missing answer and a repeated one fail. For rows with
        // an empty list the show must stay unanswered.
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(network.Count("Load"), c.loads);

        // The next show is armed again and answered by its own events.
        placement.OnAdsComplete = [&answers](const std::string&, bool result) { answers.push_back(result); };
        placement.Show({});
        // Fails the second show directly through the base class, which works for all the rows
        // whatever their event names are.
        logic->ReportShowFailed(1);
        // Exactly one more answer than the row's own. This would also catch a late answer to the
        // first show, or an earlier show's state that blocks the second.
        EXPECT_EQ(answers.size(), c.answers.size() + 1);
        EXPECT_FALSE(answers.back());
    }
}

TEST(AdProviders, ProvidersWithoutANetworkAnswerEveryShowFalseOnTheNextFrame) {
    // The factory returns the interface, so the body treats the three providers alike. A null
    // warning means that no log text is checked for that provider.
    struct Case {
        const char* name;
        std::function<IAdsService*(AdsScene&)> make;
        const char* warned;
    };
    const std::vector<Case> cases = {
        {"engine ads", [](AdsScene& s) -> IAdsService* { return s.Create<AdsManager>("Engine"); }, nullptr},
        {"Admob", [](AdsScene& s) -> IAdsService* { return s.Create<AdsAdmob>("Admob"); }, "Ads Admob: SHOW"},
        {"Facebook", [](AdsScene& s) -> IAdsService* { return s.Create<AdsFacebook>("Facebook"); }, "Ads Facebook: SHOW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene, so they are destroyed after it and outlive the services that
        // may still hold their callbacks.
        Answers first;
        Answers second;
        AdsScene scene;
        IAdsService* provider = c.make(scene);
        std::vector<std::string> completed;
        auto onComplete = [&completed](const std::string& id, bool result) {
            completed.push_back(id + (result ? " true" : " false"));
        };
        // The handler is set through the concrete class, so the interface pointer is cast back. A
        // cast that does not fit gives null and is skipped.
        if (auto* p = dynamic_cast<AdsManager*>(provider)) p->OnAdsComplete = onComplete;
        if (auto* p = dynamic_cast<AdsAdmob*>(provider)) p->OnAdsComplete = onComplete;
        if (auto* p = dynamic_cast<AdsFacebook*>(provider)) p->OnAdsComplete = onComplete;

        provider->Init();
        EXPECT_FALSE(provider->AdAvailable("reward"));
        provider->ShowAds("reward", first.Callback());
        // Callers can rely on ShowAds returning before the answer comes, even when the provider
        // knows at once that it has no ad.
        EXPECT_TRUE(first.results.empty()) << "never inside the call";
        if (c.warned) {
            EXPECT_TRUE(scene.log.Contains(c.warned, LogLevel::Warning));
        }
        scene.Step();
        EXPECT_EQ(first.results, std::vector<bool>{false});
        EXPECT_EQ(completed, std::vector<std::string>{"reward false"}) << "the provider's handler runs too";

        // Two shows of one placement in one frame: each is answered once.
        provider->ShowAds("reward", first.Callback());
        provider->ShowAds("reward", second.Callback());
        // The first recorder already holds one false from before, so it must end with two and the
        // second with one. Keeping a single pending callback per placement id would lose one of
        // them.
        scene.Step(2);
        EXPECT_EQ(first.results, (std::vector<bool>{false, false}));
        EXPECT_EQ(second.results, std::vector<bool>{false});
    }
}

// No SDK network is set and no local ad is switched on, so the provider runs with its defaults.
// The answer still takes the normal route through the placement, including analytics.
TEST(AdProviders, WithoutAnSdkNetworkProvidersHaveNoAdAndAnswerFalse) {
    Answers answers;
    AdsScene scene;
    auto* analytics = scene.Create<RecordingAnalitycs>("Analytics");
    auto* provider = scene.Create<AdsIronSource>("IronSource");
    provider->placementsList = {Placement("reward", AdsLogicType::IronSource, AdType::Rewarded),
                                Placement("engine", AdsLogicType::EngineAds, AdType::Rewarded)};
    provider->Init();

    EXPECT_FALSE(provider->AdAvailable("reward"));
    provider->ShowAds("reward", answers.Callback());
    EXPECT_TRUE(answers.results.empty());
    scene.Step();
    EXPECT_EQ(answers.results, std::vector<bool>{false});
    // One result makes two events, as with any placement that has a logic.
    ASSERT_EQ(analytics->events.size(), 2u) << "a network-bound placement reports its result";
    EXPECT_FALSE(*Key(analytics->events[0].data, "result")->AsBool());

    // Placements the provider cannot show: not held, or without a logic.
    for (const char* id : {"missing", "engine"}) {
        SCOPED_TRACE(id);
        Answers other;
        provider->ShowAds(id, other.Callback());
        EXPECT_TRUE(scene.log.Contains(std::string("Ads placement '") + id + "' cannot be shown", LogLevel::Warning));
        EXPECT_TRUE(other.results.empty());
        // The answer must arrive in this step, because the recorder lives for one pass of the loop
        // while the scene lives on.
        scene.Step();
        EXPECT_EQ(other.results, std::vector<bool>{false});
    }
}

TEST(AdProviders, LocalAdsEndAfterTheirDelayWithTheirResult) {
    Answers rewarded;
    Answers interstitial;
    AdsScene scene;
    auto* analytics = scene.Create<RecordingAnalitycs>("Analytics");
    auto* provider = scene.Create<AdsIronSource>("IronSource");
    // Fills the provider as designer data would. In this data type 0 is the rewarded kind, 1 the
    // interstitial one, and logicType 4 is IronSource, as the analytics name checked below
    // confirms. The return value counts the fields that could not be read.
    const size_t problems = Engine::ReadFields(*provider, Parse(R"({
        "placementsList": [{"placementId": "reward", "type": 0, "logicType": 4},
                           {"placementId": "inter", "type": 1, "logicType": 4}],
        "localRewarded": {"enabled": true, "delay": 0.5, "result": true},
        "localInterstitial": {"enabled": true, "delay": 0.0, "result": false}})"));
    EXPECT_EQ(problems, 0u);
    provider->Init();

    EXPECT_TRUE(provider->AdAvailable("reward"));
    EXPECT_TRUE(provider->AdAvailable("inter"));
    provider->ShowAds("reward", rewarded.Callback());
    provider->ShowAds("inter", interstitial.Callback());
    // A delay of 0.0 ends on the next frame, while the rewarded ad, shown earlier, is still
    // running. The two kinds therefore have to be timed separately.
    scene.Step();
    EXPECT_EQ(interstitial.results, std::vector<bool>{false});
    EXPECT_TRUE(rewarded.results.empty());
    // One step plus 0.4 seconds is still under the 0.5 delay; another 0.2 passes it.
    scene.Run(0.4);
    EXPECT_TRUE(rewarded.results.empty());
    scene.Run(0.2);
    EXPECT_EQ(rewarded.results, std::vector<bool>{true});
    ASSERT_EQ(analytics->events.size(), 4u);
    // The order of events follows the order of endings, not of shows: entries 0 and 1 are the
    // interstitial's and 2 and 3 the rewarded ad's.
    EXPECT_EQ(*Key(analytics->events[2].data, "placement")->AsText(), "reward");
    EXPECT_TRUE(*Key(analytics->events[2].data, "result")->AsBool());
    EXPECT_EQ(*Key(analytics->events[2].data, "type")->AsText(), "IronSource");

    // Switched off, the kind has no ad.
    provider->LocalNetwork().rewarded.enabled = false;
    EXPECT_FALSE(provider->AdAvailable("reward"));
}

TEST(AdProviders, TheMediationHandsBackTheResultOfTheFirstProviderWithAnAd) {
    Answers answers;
    AdsScene scene;
    // Stands first in the order but has no ad, so the mediation has to pass it over.
    scene.Create<AdsManager>("Engine");
    auto* iron = scene.Create<AdsIronSource>("IronSource");
    iron->placementsList = {Placement("reward", AdsLogicType::IronSource, AdType::Rewarded)};
    // The values are enabled, delay in seconds and result.
    iron->LocalNetwork().rewarded = {true, 0.25, true};
    auto* ads = scene.Create<AdsContainer>("Ads");
    // Keeps the default provider type and record ids, which are those of the engine provider; the
    // order record added below has that default id.
    AdsMediationSettings engineRow;
    engineRow.name = "engine";
    AdsMediationSettings ironRow;
    ironRow.name = "iron";
    ironRow.staticType = StaticType::AdsIronSource;
    ironRow.dataLongId = "longs.adsironsource";
    ironRow.dataLongOrderId = "longs.adsironsource.order";
    scene.profile->AddLong("longs.adsengine.order", 1);
    scene.profile->AddLong("longs.adsironsource.order", 2);
    ads->SetAdvertisements({engineRow, ironRow});
    // The container starts in this step and subscribes to the profile. Were the load announced
    // first, the mediation would miss it and stay inactive.
    scene.Step();
    scene.profile->Loaded();

    ASSERT_TRUE(ads->AdAvailable("reward"));
    // Index 1 is the IronSource row: asking for availability has moved the turn there, and the
    // show below uses it.
    EXPECT_EQ(ads->CurrentIndex(), 1);
    ads->ShowAds("reward", answers.Callback());
    // The local ad lasts 0.25 seconds, so nothing may arrive at 0.2 and the result must be there
    // at 0.3.
    scene.Run(0.2);
    EXPECT_TRUE(answers.results.empty());
    scene.Run(0.1);
    EXPECT_EQ(answers.results, std::vector<bool>{true});
    // The extra second gives a duplicate answer time to appear.
    scene.Run(1.0);
    EXPECT_EQ(answers.results.size(), 1u);
}

TEST(AdProviders, NetworkKeysComeFromTheConfigurationAndAreNotLogged) {
    Engine::TempDataFolder folder;
    // A long run of one letter is easy to search for and will not occur in a log line by chance.
    const std::string sdkKey(86, 'k');
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(
        std::string(ServiceConfig::FileName),
        R"({"applovin.sdkKey": ")" + sdkKey + R"(", "applovin.reportKey": "report-key",)"
        R"( "applovin.iOSId": "applovin-app", "ironsource.iOSId": "iron-app"})"));
    // Reads the configuration again, now from the temporary folder. It has to happen after the
    // file is written and before Init, which hands the keys to the networks.
    ServiceConfig::Reload();
    AdsScene scene;
    RecordingNetwork appLovinSdk;
    RecordingNetwork ironSdk;
    auto* appLovin = scene.Create<AdsAppLovin>("AppLovin");
    appLovin->placementsList = {Placement("reward", AdsLogicType::AppLovin, AdType::Rewarded)};
    // Set before Init, so that the recorder receives the keys and the loads that Init causes.
    appLovin->SetNetwork(&appLovinSdk);
    auto* iron = scene.Create<AdsIronSource>("IronSource");
    iron->placementsList = {Placement("a", AdsLogicType::IronSource, AdType::Rewarded),
                            Placement("b", AdsLogicType::IronSource, AdType::Interstial)};
    iron->SetNetwork(&ironSdk);

    appLovin->Init();
    iron->Init();
    EXPECT_EQ(appLovinSdk.keys.sdkKey, sdkKey);
    EXPECT_EQ(appLovinSdk.keys.reportKey, "report-key");
    EXPECT_EQ(appLovinSdk.keys.appId, "applovin-app");
    EXPECT_EQ(appLovinSdk.Count("Load"), 0u) << "AppLovin loads no placement at start";
    EXPECT_EQ(ironSdk.keys.appId, "iron-app");
    // IronSource loads its placements at start, one call each, unlike AppLovin above. The ids
    // collected next show that list order is kept.
    ASSERT_EQ(ironSdk.Count("Load"), 2u);
    std::vector<std::string> loaded;
    for (const RecordingNetwork::Call& call : ironSdk.calls)
        if (call.what == "Load") loaded.push_back(call.logic->placementId);
    EXPECT_EQ(loaded, (std::vector<std::string>{"a", "b"}));
    // Runs after both Init calls, so it covers what each provider wrote to the log at start.
    for (const Engine::LogEntry& entry : scene.log.Entries())
        EXPECT_EQ(entry.text.find(sdkKey), std::string::npos) << entry.text;

    // Back to the local network: the placements follow.
    appLovin->SetNetwork(nullptr);
    // A null network means falling back to the provider's own local one, so Network() is not left
    // null.
    EXPECT_EQ(appLovin->Network(), &appLovin->LocalNetwork());
    ServiceConfig::Reload();
}

TEST(InterstitialAds, EveryFreqthRequestFromTheMinimumOnShowsAnAd) {
    struct Case {
        int64_t minimum;
        int64_t frequency;
        std::vector<bool> checks;
    };
    // With minimum 3 and frequency 2, six requests give ads at 4 and 6: request 3 reaches the
    // minimum but shows nothing. Frequency 0 acts like 1, so with minimum 2 each request from the
    // second on shows an ad.
    const std::vector<Case> cases = {
        {3, 2, {false, false, false, true, false, true}},
        {1, 3, {false, false, true, false, false, true}},
        {2, 0, {false, true, true, true}},
        {0, 1, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("minimum " + std::to_string(c.minimum) + ", frequency " + std::to_string(c.frequency));
        AdsScene scene;
        scene.profile->AddLong("longs.ads.minrequestnumber", c.minimum);
        scene.profile->AddLong("longs.ads.freq", c.frequency);
        DataLong* counter = scene.profile->AddLong("longs.ads.currentrequestnumber", 0);
        int changes = 0;
        counter->OnChangedItem.Add([&changes] { ++changes; });
        InterstitialAdsHelper helper;
        std::vector<bool> checks;
        // Each check is itself a request: it raises the counter by one whether or not it allows an
        // ad.
        for (size_t i = 0; i < c.checks.size(); ++i) checks.push_back(helper.Check());
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(counter->Value(), static_cast<int64_t>(c.checks.size()));
        EXPECT_EQ(changes, static_cast<int>(c.checks.size())) << "each count is a change of the record";
    }
}

TEST(InterstitialAds, AShownAdIsPaidWithTheAdPriceAndStampsTheDay) {
    AdsScene scene;
    scene.profile->AddLong("longs.ads.minrequestnumber", 2);
    scene.profile->AddLong("longs.ads.freq", 1);
    scene.profile->AddLong("longs.ads.currentrequestnumber", 0);
    DataLong* lastDay = scene.profile->AddLong("longs.ads.lastday", 0);
    DataLong* banner = scene.profile->AddLong("longs.ads.banner.enabled", 0);
    auto* container = scene.Create<PricesContainer>("Designer");
    RecordingPrice* price = container->AddPrice("prices.ads.battle");
    // Held by pointer so that the test can destroy it while a payment's callback is still
    // outstanding.
    auto helper = std::make_unique<InterstitialAdsHelper>();
    helper->priceBattleCompleteAds = ReferenceGetter(ReferenceType::Prices, "prices.ads.battle");

    // This is request 1 of a minimum of 2. It still counts, which is why the same call right below
    // succeeds.
    EXPECT_FALSE(helper->ShowADS()) << "below the minimum";
    EXPECT_TRUE(price->callbacks.empty());
    EXPECT_TRUE(helper->ShowADS());
    ASSERT_EQ(price->callbacks.size(), 1u);
    // Cast to the interface first, so that the comparison is made on the same base pointer the
    // price was given.
    EXPECT_EQ(price->payers[0], static_cast<IPayer*>(scene.profile));
    // The price now refuses, but it has still recorded a second callback, which is used further
    // down.
    price->payResult = false;
    EXPECT_FALSE(helper->ShowADS()) << "gives what the payment gives";

    // The clock is set after the shows and before the answer, so the stamped day must come from
    // the moment the ad ends.
    Engine::ManualClock clock(1'700'000'000.0);
    const auto now = static_cast<std::time_t>(clock.Now());
    std::tm local{};
    localtime_r(&now, &local);
    price->callbacks[0](false);
    // tm_yday counts from 0, so January 1 is stored as 1. A stored 0, the record's starting value,
    // thus stands for no day. Local time is used on both sides, so the result does not depend on
    // the machine's time zone.
    EXPECT_EQ(lastDay->Value(), local.tm_yday + 1) << "whatever the ad's result";

    // The answer of an ad that ends after the helper went reaches nothing.
    helper.reset();
    // Clears the stamp, so that any write by the orphaned callback would be visible.
    lastDay->SetValue(0);
    price->callbacks[1](true);
    EXPECT_EQ(lastDay->Value(), 0);

    InterstitialAdsHelper other;
    EXPECT_FALSE(other.BannerEnabled());
    banner->Set(1);
    EXPECT_TRUE(other.BannerEnabled());
}

TEST(InterstitialAds, MissingRecordsOrPriceShowNothing) {
    AdsScene scene;
    InterstitialAdsHelper helper;
    EXPECT_FALSE(helper.Check());
    EXPECT_TRUE(scene.log.Contains("the request counter record 'longs.ads.currentrequestnumber' is missing",
                                   LogLevel::Error));
    // The helper was built before these records existed and must find them now, so it looks them
    // up when asked. Minimum 0 and frequency 1 let the request through, which leaves the missing
    // price as the one reason for the refusal.
    scene.profile->AddLong("longs.ads.minrequestnumber", 0);
    scene.profile->AddLong("longs.ads.freq", 1);
    scene.profile->AddLong("longs.ads.currentrequestnumber", 0);
    helper.priceBattleCompleteAds = ReferenceGetter(ReferenceType::Prices, "prices.none");
    EXPECT_FALSE(helper.ShowADS());
    EXPECT_TRUE(scene.log.Contains("the ad price 'prices.none' is missing", LogLevel::Error));
    // No banner record was added in this scene, and its absence counts as switched off.
    EXPECT_FALSE(helper.BannerEnabled());
}
