/*
 * Checks how analytics events reach the services, and how the settings those services need are
 * looked up. The fan-out holds two lists of service keys, one for ordinary events and one for ad
 * events, and hands the caller's dictionary to the adapter registered under each key. Adapters
 * pass the event to an SDK object or append it to a local log, with AppsFlyer parameters turned
 * into texts first. The tests put recording objects in place of the SDKs, send events and compare
 * the records. An SDK must be set before the first Step, because AppsFlyer makes its set-up calls
 * then. The settings tests need no scene, only files in a data folder and an asset folder.
 */
#include "tests/core/CoreFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Assets.h"
#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "services/ServiceConfig.h"
#include "services/analytics/AmplitudeAPI.h"
#include "services/analytics/Analitycs.h"
#include "services/analytics/AppMetricaAPI.h"
#include "services/analytics/AppsFlyerAPI.h"
#include "services/analytics/FacebookAPI.h"
#include "services/analytics/LocalAnalyticsLog.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

// Keeps each report twice over: a copy of the parameters for comparing contents, and the address
// of the original for checking that nobody copied it on the way.
class RecordingAppMetrica : public IAppMetricaSdk {
public:
    struct Report {
        std::string name;
        ValueDict parameters;
        // For comparing addresses only. The dictionary belongs to the caller and may already be
        // gone when a test looks at the report, so read the copy in parameters instead.
        const ValueDict* handed = nullptr;
    };
    std::vector<Report> reports;
    int flushes = 0;

    void ReportEvent(std::string_view eventName, const ValueDict& parameters) override {
        reports.push_back({std::string(eventName), parameters, &parameters});
    }
    void SendEventsBuffer() override { ++flushes; }
};

// Writes each set-up call as one text, so a single vector comparison checks the order and the
// arguments together. Events go to their own list, so set-up calls do not disturb the event
// counts.
class RecordingAppsFlyer : public IAppsFlyerSdk {
public:
    struct Event {
        std::string name;
        TextParameters parameters;
    };
    /// Set-up calls in order, with their arguments.
    std::vector<std::string> calls;
    // The parameters arrive here already converted to texts by the adapter; a boolean true is
    // recorded as "True".
    std::vector<Event> events;

    void SetAppsFlyerKey(std::string_view devKey) override { calls.push_back("key " + std::string(devKey)); }
    void SetAppID(std::string_view appId) override { calls.push_back("app " + std::string(appId)); }
    // Empty arguments keep their separators: an empty key with the callback object AppsFlyer is
    // recorded as "init  AppsFlyer", with two spaces.
    void Init(std::string_view devKey, std::string_view callbackObject) override {
        calls.push_back("init " + std::string(devKey) + " " + std::string(callbackObject));
    }
    void TrackRichEvent(std::string_view eventName, const TextParameters& parameters) override {
        events.push_back({std::string(eventName), parameters});
    }
};

/// An adapter under any key that writes what reaches it into a journal shared by the test.
class JournalAdapter : public AnalitycsBase {
public:
    // The journal is borrowed, not owned. It is a local of the test body and ends before the
    // fixture is torn down, so the adapter may write to it while sending but not when it is
    // destroyed.
    JournalAdapter(Qorv::StaticType type, std::vector<std::string>* journal) : type(type), journal(journal) {}

    // The return type is qualified because inside the class the plain name StaticType finds this
    // method, not the enum.
    Qorv::StaticType StaticType() const override { return type; }
    // The word between key and name tells the two channels apart: event "e" under AppMetrica
    // becomes "AppMetrica event e", while an ad event "a" under AppsFlyer becomes "AppsFlyer ads
    // a".
    void SendEvent(std::string_view eventName, const ValueDict& parameters) override {
        journal->push_back(ToString(type) + " event " + std::string(eventName));
        handed.push_back(&parameters);
    }
    void SendADS(std::string_view eventName, const ValueDict& parameters) override {
        journal->push_back(ToString(type) + " ads " + std::string(eventName));
        handed.push_back(&parameters);
    }

    // Addresses of the dictionaries received through either channel, one entry per call. They are
    // compared, not dereferenced.
    std::vector<const ValueDict*> handed;

private:
    Qorv::StaticType type;
    std::vector<std::string>* journal;
};

// Common ground for the fan-out and adapter tests. Some tests call CreateScene, others create just
// the components they need so that a service is missing or has no SDK.
class AnalyticsFixture : public QorvTest::CoreFixture {
protected:
    /// The fan-out and the four adapters, as a scene holds them, with recording back ends.
    void CreateScene() {
        fanOut = Create<Analitycs>("Analitycs");
        appMetrica = Create<AppMetricaAPI>("AppMetrica");
        appsFlyer = Create<AppsFlyerAPI>("AppsFlyer");
        // No pointers are kept for these two: the tests reach them only through the fan-out's
        // lists.
        Create<AmplitudeAPI>("Amplitude");
        Create<FacebookAPI>("Facebook");
        // Set before the first Step, since the AppsFlyer adapter makes its set-up calls when it
        // starts and would otherwise start without an SDK.
        appMetrica->SetSdk(metricaSdk);
        appsFlyer->SetSdk(flyerSdk);
    }
    // One ad show with result as a real boolean, so a test can see which side keeps it as a
    // boolean and which turns it into text.
    static ValueDict AdShow(bool result) {
        return ValueDict{{"placement", "rewarded_video"}, {"result", result}, {"type", "Rewarded"}};
    }
    // Splits a file of the data folder into lines. A file that cannot be read gives no lines, and
    // the newline at the end adds no empty one: "a\nb\n" gives two lines.
    static std::vector<std::string> Lines(const std::string& relative) {
        std::vector<std::string> lines;
        std::istringstream text(Engine::Files::ReadText(relative).value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    // GoogleTest builds a new fixture for each test, so every test starts with its own data
    // folder, and log lines or settings written by one test do not reach the next.
    Engine::TempDataFolder folder;
    // The fixture keeps its own reference to each recorder, so the records can be read whatever
    // the adapter does with its pointer.
    std::shared_ptr<RecordingAppMetrica> metricaSdk = std::make_shared<RecordingAppMetrica>();
    std::shared_ptr<RecordingAppsFlyer> flyerSdk = std::make_shared<RecordingAppsFlyer>();
    // These three stay null until CreateScene or the test itself fills them in.
    Analitycs* fanOut = nullptr;
    AppMetricaAPI* appMetrica = nullptr;
    AppsFlyerAPI* appsFlyer = nullptr;
};

using AnalyticsFanOut = AnalyticsFixture;
using AnalyticsAdapters = AnalyticsFixture;

} // namespace

TEST_F(AnalyticsFanOut, DefaultListsSendOrdinaryEventsToAppMetricaAndAdEventsToAppsFlyerOnly) {
    CreateScene();
    auto* asService = ExtensionsBase::Instance<IAnalitycs>(StaticType::Analitycs);
    // The cast gives the interface part of the same object, so equal pointers mean the registry
    // returned this very component.
    ASSERT_EQ(asService, static_cast<IAnalitycs*>(fanOut));

    // A named local rather than a temporary, because its address is compared after the event has
    // been sent.
    const ValueDict tutorial{{"step", "tutorial.merge"}, {"step_number", int64_t{3}}};
    asService->SendEvent("tutorial", tutorial);
    ASSERT_EQ(metricaSdk->reports.size(), 1u);
    EXPECT_EQ(metricaSdk->reports[0].name, "tutorial");
    EXPECT_EQ(metricaSdk->reports[0].handed, &tutorial) << "the caller's dictionary, not a copy";
    EXPECT_TRUE(flyerSdk->events.empty());

    asService->SendADS("ad_watched", AdShow(true));
    // Still one report, the earlier tutorial event: the ad event did not reach AppMetrica.
    EXPECT_EQ(metricaSdk->reports.size(), 1u);
    ASSERT_EQ(flyerSdk->events.size(), 1u);
    EXPECT_EQ(flyerSdk->events[0].name, "ad_watched");
}

// One show is sent twice by the caller, under a different name for each side. The keys must agree
// on both, while the value of result differs in type: true stays a boolean for AppMetrica and
// becomes "True" for AppsFlyer.
TEST_F(AnalyticsFanOut, OneAdShowGivesTheSameKeysToBothSidesWithTextsOnTheAttributionSide) {
    CreateScene();
    for (const bool result : {true, false}) {
        SCOPED_TRACE(result);
        // The recorders live through both rounds, so without clearing, the second round would find
        // two entries and the size checks would fail.
        metricaSdk->reports.clear();
        flyerSdk->events.clear();
        // What the ads mediation reports at the end of one show.
        const ValueDict show = AdShow(result);
        fanOut->SendEvent("video_ads_watch", show);
        fanOut->SendADS("ad_watched", show);

        ASSERT_EQ(metricaSdk->reports.size(), 1u);
        EXPECT_EQ(metricaSdk->reports[0].name, "video_ads_watch");
        EXPECT_EQ(metricaSdk->reports[0].parameters, show) << "result stays a boolean";
        ASSERT_EQ(flyerSdk->events.size(), 1u);
        EXPECT_EQ(flyerSdk->events[0].name, "ad_watched");
        const IAppsFlyerSdk::TextParameters expected{
            {"placement", "rewarded_video"}, {"result", result ? "True" : "False"}, {"type", "Rewarded"}};
        EXPECT_EQ(flyerSdk->events[0].parameters, expected);
    }
}

// Replaces all four services with journal adapters and runs the same two sends against different
// lists. The journal shows who heard what and in which order.
TEST_F(AnalyticsFanOut, EachListReachesItsServicesInListOrderWithTheSameDictionary) {
    std::vector<std::string> journal;
    fanOut = Create<Analitycs>("Analitycs");
    std::vector<JournalAdapter*> adapters;
    // The creation order differs from the order in some of the lists below, so a fan-out that
    // walked the registered services instead of its list would fail the comparison.
    for (const StaticType type : {StaticType::AppMetrica, StaticType::AppsFlyer, StaticType::Amplitude,
                                  StaticType::Facebook})
        adapters.push_back(Create<JournalAdapter>(ToString(type), type, &journal));

    // The expected lines are the whole journal after one ordinary event "e" followed by one ad
    // event "a", so the event lines come before the ads lines.
    struct Case {
        const char* name;
        std::vector<StaticType> events;
        std::vector<StaticType> ads;
        std::vector<std::string> expected;
    };
    using enum StaticType;
    // In the second case the event list is Facebook, AppMetrica, Amplitude, which gives three
    // event lines in that order, and then the ad list adds Amplitude and AppsFlyer. Duplicates are
    // not merged, and empty lists give an empty journal rather than falling back to the defaults.
    const std::vector<Case> cases = {
        {"defaults", {AppMetrica}, {AppsFlyer}, {"AppMetrica event e", "AppsFlyer ads a"}},
        {"list order, not key order",
         {Facebook, AppMetrica, Amplitude},
         {Amplitude, AppsFlyer},
         {"Facebook event e", "AppMetrica event e", "Amplitude event e", "Amplitude ads a", "AppsFlyer ads a"}},
        {"a key listed twice hears twice",
         {AppMetrica, Facebook, AppMetrica},
         {AppsFlyer, AppsFlyer},
         {"AppMetrica event e", "Facebook event e", "AppMetrica event e", "AppsFlyer ads a", "AppsFlyer ads a"}},
        {"empty lists", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Addresses from the previous case point to a dictionary that has ended and must not be
        // compared with the new one.
        for (JournalAdapter* adapter : adapters) adapter->handed.clear();
        // Changed between two events: the next event follows the new lists.
        fanOut->eventsAnalitycs = c.events;
        fanOut->adsAnalitycs = c.ads;
        const ValueDict parameters{{"level_id", int64_t{4}}};
        fanOut->SendEvent("e", parameters);
        fanOut->SendADS("a", parameters);
        EXPECT_EQ(journal, c.expected);
        for (JournalAdapter* adapter : adapters)
            for (const ValueDict* handed : adapter->handed) EXPECT_EQ(handed, &parameters);
    }
}

// Scene data stores the services as numbers: 78 is read as AppMetrica and 83 as Amplitude.
// Renumbering the enum would therefore send the events of existing data to other services.
TEST_F(AnalyticsFanOut, DesignerListsAreReadAsKeyNumbers) {
    // Reading fields needs only the object, so this one stands outside the scene.
    Analitycs read;
    const auto parsed = Engine::Json::Parse(R"({"eventsAnalitycs": [78, 83], "adsAnalitycs": []})");
    ASSERT_TRUE(parsed && parsed->AsDict());
    EXPECT_EQ(Engine::ReadFields(read, *parsed->AsDict()), 0u);
    EXPECT_EQ(read.eventsAnalitycs, (std::vector<StaticType>{StaticType::AppMetrica, StaticType::Amplitude}));
    // The empty list in the text replaces the default entry, AppsFlyer; an empty list is a choice
    // and not the same as a missing one.
    EXPECT_TRUE(read.adsAnalitycs.empty());
}

TEST_F(AnalyticsFanOut, AmplitudeAndFacebookInTheListsSendNothingOut) {
    CreateScene();
    fanOut->eventsAnalitycs = {StaticType::Amplitude, StaticType::Facebook};
    fanOut->adsAnalitycs = {StaticType::Facebook, StaticType::Amplitude};
    // Drops whatever was logged while the scene was created, so the final check covers the two
    // sends alone.
    log.Clear();
    fanOut->SendEvent("level_unlock", {{"level_id", int64_t{2}}});
    fanOut->SendADS("ad_watched", AdShow(true));
    EXPECT_TRUE(metricaSdk->reports.empty());
    EXPECT_TRUE(flyerSdk->events.empty());
    // A service missing from the registry would cause a warning, so an empty log also shows that
    // both adapters were found and stayed silent.
    EXPECT_TRUE(log.Entries().empty());
}

// The missing service stands first in the list on purpose: Facebook can hear the event only if the
// fan-out goes on after the failed lookup. The warning names both the service and the event that
// was lost.
TEST_F(AnalyticsFanOut, AMissingServiceIsReportedAndTheOthersStillHear) {
    std::vector<std::string> journal;
    fanOut = Create<Analitycs>("Analitycs");
    Create<JournalAdapter>("Facebook", StaticType::Facebook, &journal);
    fanOut->eventsAnalitycs = {StaticType::AppMetrica, StaticType::Facebook};
    fanOut->SendEvent("rateUs", {{"rate", 5}});
    EXPECT_EQ(journal, std::vector<std::string>{"Facebook event rateUs"});
    EXPECT_TRUE(log.Contains("Analytics service AppMetrica is not registered: 'rateUs'", LogLevel::Warning));
}

// The fan-out is registered under a key of its own and offers the same interface as the adapters,
// so sending to that key would call SendADS again without end. The entry is skipped with an error,
// and AppsFlyer after it still receives the event.
TEST_F(AnalyticsFanOut, ListingTheFanOutItselfIsRefusedInsteadOfLoopingForEver) {
    std::vector<std::string> journal;
    fanOut = Create<Analitycs>("Analitycs");
    Create<JournalAdapter>("AppsFlyer", StaticType::AppsFlyer, &journal);
    fanOut->adsAnalitycs = {StaticType::Analitycs, StaticType::AppsFlyer};
    fanOut->SendADS("ad_watched", AdShow(false));
    EXPECT_EQ(journal, std::vector<std::string>{"AppsFlyer ads ad_watched"});
    EXPECT_TRUE(log.Contains("names the fan-out itself", LogLevel::Error));
}

TEST_F(AnalyticsFanOut, CallersReachItThroughTheCachedGetter) {
    CreateScene();
    auto* caller = world.CreateObject("Caller")->AddComponent<SceneBehaviourBase>();
    ASSERT_EQ(caller->Analitycs(), static_cast<IAnalitycs*>(fanOut));
    // The empty dictionary is a temporary that ends with this statement, so the check below reads
    // the recorded copy and not the address.
    caller->Analitycs()->SendEvent("parental_control", {});
    ASSERT_EQ(metricaSdk->reports.size(), 1u);
    EXPECT_TRUE(metricaSdk->reports[0].parameters.Empty()) << "an event without parameters arrives empty";
}

TEST_F(AnalyticsAdapters, AttributionStartsWithConfiguredKeysInOrderAndNeverLogsThem) {
    const std::string key = "Zq8XvT3mKp2LwR9sNd4Yhb";
    // The settings must be in the data folder before the adapter starts, because it reads them at
    // that moment.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(
        ServiceConfig::FileName,
        R"({"appsflyer.devKey": ")" + key + R"(", "appsflyer.androidAppId": "com.studio.tessarks"})"));
    CreateScene();
    EXPECT_TRUE(flyerSdk->calls.empty()) << "nothing before the adapter starts";
    Step();
    // The order matters: the key and the app id are set first, and init follows with the key again
    // and the callback object's name.
    EXPECT_EQ(flyerSdk->calls, (std::vector<std::string>{"key " + key, "app com.studio.tessarks",
                                                         "init " + key + " AppsFlyer"}));
    Step();
    EXPECT_EQ(flyerSdk->calls.size(), 3u) << "once";
    // Searches every entry at every level, so a log line that quotes the key anywhere in its text
    // fails the test and is printed.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(key), std::string::npos) << entry.text;
}

// Each missing setting gets its own warning, but the start is not abandoned: all three set-up
// calls still go out, with empty texts where the settings would be.
TEST_F(AnalyticsAdapters, AttributionWithoutConfiguredKeysNamesTheMissingSettingsOnly) {
    CreateScene();
    Step();
    EXPECT_TRUE(log.Contains("AppsFlyer setting 'appsflyer.devKey' is not configured", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("AppsFlyer setting 'appsflyer.androidAppId' is not configured", LogLevel::Warning));
    EXPECT_EQ(flyerSdk->calls, (std::vector<std::string>{"key ", "app ", "init  AppsFlyer"}));
}

// With neither an SDK nor the local log, events and flushes are dropped quietly. The settings are
// not looked up either, otherwise the start would warn about the missing key.
TEST_F(AnalyticsAdapters, WithoutABackEndTheAdaptersAcceptEverythingAndSendNothing) {
    appMetrica = Create<AppMetricaAPI>("AppMetrica");
    appsFlyer = Create<AppsFlyerAPI>("AppsFlyer");
    Step();
    appMetrica->SendEvent("tutorial", {{"step", "a"}});
    appMetrica->SendEventsBuffer();
    appsFlyer->SendADS("ad_watched", AdShow(true));
    EXPECT_EQ(appMetrica->Sdk(), nullptr);
    EXPECT_EQ(appsFlyer->Sdk(), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << "no key is asked for when nothing uses it";
    EXPECT_FALSE(Engine::Files::Exists(LocalAnalyticsLog::FileName));
}

TEST_F(AnalyticsAdapters, AppMetricaPassesTheBufferFlushOn) {
    CreateScene();
    appMetrica->SendEventsBuffer();
    EXPECT_EQ(metricaSdk->flushes, 1);
}

// The texts must not depend on how a number happens to be stored. 9007199254740993 is 2^53 + 1,
// which a double cannot hold, so a detour through double would end in 992. Whole doubles lose
// their fraction, 250.0 giving "250", and booleans become words, not 1 and 0.
TEST_F(AnalyticsAdapters, EventValuesBecomeTheirStandardTexts) {
    struct Case {
        Value value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Value(true), "True"},
        {Value(false), "False"},
        {Value(int32_t{-7}), "-7"},
        {Value(int64_t{9007199254740993}), "9007199254740993"},
        {Value(250.0), "250"},
        {Value(0.1), "0.1"},
        {Value(1.5f), "1.5"},
        {Value("death"), "death"},
        {Value(""), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AppsFlyerAPI::ToText(c.value), c.text) << c.text;
}

// No SDK is set here, which shows that the local log works without one. The AppsFlyer line holds
// "True" as a text, so that adapter logs the converted parameters, while AppMetrica keeps
// ship_rank as the number 2.
TEST_F(AnalyticsAdapters, TheLocalLogAppendsOneJsonLinePerEvent) {
    fanOut = Create<Analitycs>("Analitycs");
    appMetrica = Create<AppMetricaAPI>("AppMetrica");
    appsFlyer = Create<AppsFlyerAPI>("AppsFlyer");
    const auto parsed = Engine::Json::Parse(R"({"localLog": true})");
    ASSERT_TRUE(parsed && parsed->AsDict());
    ASSERT_EQ(Engine::ReadFields(*appMetrica, *parsed->AsDict()), 0u);
    ASSERT_EQ(Engine::ReadFields(*appsFlyer, *parsed->AsDict()), 0u);
    // Lines of an earlier run stay.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(LocalAnalyticsLog::FileName, "{\"earlier\": 1}\n"));

    fanOut->SendEvent("ship_unlock", {{"ship_id", "ships.7"}, {"ship_rank", int64_t{2}}});
    fanOut->SendADS("ad_watched", AdShow(true));
    fanOut->SendEvent("level_unlock", {});

    const std::vector<std::string> lines = Lines(std::string(LocalAnalyticsLog::FileName));
    // One earlier line plus three events. The events are therefore compared from the second line
    // on, with an offset of one.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "{\"earlier\": 1}");
    const std::vector<std::string> expected = {
        R"({"service":"AppMetrica","event":"ship_unlock","parameters":{"ship_id":"ships.7","ship_rank":2}})",
        R"({"service":"AppsFlyer","event":"ad_watched","parameters":{"placement":"rewarded_video","result":"True","type":"Rewarded"}})",
        R"({"service":"AppMetrica","event":"level_unlock","parameters":{}})",
    };
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i + 1], expected[i]);
}

TEST_F(AnalyticsAdapters, TheLocalLogReportsAnUnwritableEventOrFileOnce) {
    LocalAnalyticsLog local;
    // JSON has no way to write infinity, so the whole event is refused, and the file is not even
    // created.
    local.ReportEvent("player_run_finish", {{"experience", std::numeric_limits<double>::infinity()}});
    EXPECT_TRUE(log.Contains("Analytics event 'player_run_finish' cannot be written", LogLevel::Error));
    EXPECT_FALSE(Engine::Files::Exists(LocalAnalyticsLog::FileName));

    // A folder where the file should be.
    std::filesystem::create_directory(folder.Path() / LocalAnalyticsLog::FileName);
    // Counts from here, without the error about the infinite value. That error does not use up the
    // single report for the file: the two failed appends below still give one.
    log.Clear();
    local.ReportEvent("a", {});
    local.ReportEvent("b", {});
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// A plain open for appending would create the target of a dangling link, and on a FIFO it would
// wait until someone reads. Both must end in an error instead.
TEST_F(AnalyticsAdapters, TheLocalLogNeverFollowsALinkOrBlocksOnAFifo) {
    // Outside the data folder, where a link at the log's name would lead.
    Engine::TempDataFolder outsideFolder;
    const std::filesystem::path outside = outsideFolder.Path() / "elsewhere.jsonl";
    // Creating the second temporary folder made it the data folder, so the root is set back before
    // the log is used.
    Engine::Files::SetRoot(folder.Path());
    std::filesystem::create_symlink(outside, folder.Path() / LocalAnalyticsLog::FileName);
    LocalAnalyticsLog local;
    local.ReportEvent("a", {});
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_TRUE(log.Contains("Analytics events cannot be appended", LogLevel::Error));

    // Removes the link itself, not what it points to, and frees the name for the FIFO.
    std::filesystem::remove(folder.Path() / LocalAnalyticsLog::FileName);
    ASSERT_EQ(::mkfifo((folder.Path() / LocalAnalyticsLog::FileName).c_str(), 0600), 0);
    // A fresh log object, because each reports a file it cannot append to only once. Two objects
    // give the two errors counted below.
    LocalAnalyticsLog other;
    other.ReportEvent("b", {});  // returns instead of waiting for a reader
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

namespace {

/// The service configuration over a fresh data folder and a fresh asset root.
class ServiceConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset folder lies one level below the data folder, so the two settings files can
        // share a name without overwriting each other.
        assets = folder.Path() / "assets";
        std::filesystem::create_directories(assets);
        Engine::Assets::SetRoot(assets);
    }
    void TearDown() override {
        // The root goes back before the reload, so that later reads take the previous assets and
        // not this fixture's folder.
        Engine::Assets::SetRoot(previousAssets);
        ServiceConfig::Reload();
    }
    void WriteAsset(const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the reload.
        std::ofstream(assets / ServiceConfig::FileName, std::ios::binary) << text;
        ServiceConfig::Reload();
    }
    void WriteData(const std::string& text) {
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(ServiceConfig::FileName, text));
        ServiceConfig::Reload();
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    // Read while the fixture is being built, before SetUp replaces the root.
    std::filesystem::path previousAssets = Engine::Assets::Root();
    std::filesystem::path assets;
};

} // namespace

// The lookup goes name by name, not file by file: devKey comes from the data folder while
// ads.appId, which only the assets have, is still found. The second argument of Get is the answer
// for a name found in neither.
TEST_F(ServiceConfiguration, NamesAreReadFromTheAssetsAndTheDataFolderWins) {
    EXPECT_EQ(ServiceConfig::Get("appsflyer.devKey"), std::nullopt);
    EXPECT_TRUE(log.Entries().empty()) << "no file is no problem";

    WriteAsset(R"({"appsflyer.devKey": "shipped", "ads.appId": "app-1"})");
    EXPECT_EQ(ServiceConfig::Get("appsflyer.devKey"), "shipped");
    WriteData(R"({"appsflyer.devKey": "device"})");
    EXPECT_EQ(ServiceConfig::Get("appsflyer.devKey"), "device");
    EXPECT_EQ(ServiceConfig::Get("ads.appId"), "app-1") << "names the data folder lacks come from the assets";
    EXPECT_TRUE(ServiceConfig::Has("ads.appId"));
    EXPECT_FALSE(ServiceConfig::Has("amplitude.id"));
    EXPECT_EQ(ServiceConfig::Get("amplitude.id", "none"), "none");
}

TEST_F(ServiceConfiguration, AnotherDataFolderIsReadWithoutAReload) {
    WriteData(R"({"amplitude.id": "first"})");
    EXPECT_EQ(ServiceConfig::Get("amplitude.id"), "first");
    {
        // Becomes the data folder for as long as it lives and then gives the place back. No Reload
        // is called on either change, so the configuration has to notice the new root by itself.
        Engine::TempDataFolder other;
        EXPECT_EQ(ServiceConfig::Get("amplitude.id"), std::nullopt);
    }
    EXPECT_EQ(ServiceConfig::Get("amplitude.id"), "first");
}

// Three kinds of bad input, each costing as little as possible: a number where a text is expected
// loses that one entry, and a malformed file or one whose top level is an array loses only that
// file.
TEST_F(ServiceConfiguration, BadFilesAndEntriesAreReportedWithoutTheirValues) {
    WriteAsset(R"({"appsflyer.devKey": "s3cr3tValue", "ads.appId": 12})");
    EXPECT_EQ(ServiceConfig::Get("appsflyer.devKey"), "s3cr3tValue");
    EXPECT_EQ(ServiceConfig::Get("ads.appId"), std::nullopt);
    EXPECT_TRUE(log.Contains("Service setting 'ads.appId'", LogLevel::Warning));

    // The value lacks its quotes, so the parser fails right at the secret text, where an error
    // message would be most likely to quote it.
    WriteData(R"({"appsflyer.devKey": s3cr3tValue})");
    EXPECT_EQ(ServiceConfig::Get("appsflyer.devKey"), "s3cr3tValue") << "the asset file still counts";
    EXPECT_TRUE(log.Contains("cannot be read: malformed JSON at line 1", LogLevel::Error));

    WriteData(R"(["s3cr3tValue"])");
    EXPECT_EQ(ServiceConfig::Get("appsflyer.devKey"), "s3cr3tValue");
    EXPECT_TRUE(log.Contains("is not a JSON object", LogLevel::Error));
    // Looks for the first part of the value only, so a shortened quotation is caught as well.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("s3cr3t"), std::string::npos) << entry.text;
}
