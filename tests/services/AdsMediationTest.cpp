/*
 * Checks how the ads container shares shows among several providers: whose turn it is, how counts
 * and orders from the profile change that, and how answers travel back. Each test builds a scene
 * and a mediation of lettered recording providers, loads the profile, and reads the turns as a
 * string such as "AAB". The container is inactive until it has started and the profile has loaded,
 * so that order matters in each setup. Answers are held back until a later frame, or given as
 * false when a provider or the service disappears.
 */
#include "tests/services/AdDoubles.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IADS.h"
#include "engine/Behaviour.h"
#include "services/ads/AdsContainer.h"
#include "services/ads/AdsMediationSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvAdsTest;
using Engine::LogLevel;

namespace {

// The defaults describe an ordinary row: one show per turn and an ad for any placement.
struct RowSetup {
    char letter;
    int64_t count = 1;
    bool available = true;
};

// Gives the service key under which a lettered provider is registered and its row finds it. A, B
// and C have keys of their own; all other letters share the last one, so a mediation can hold one
// of those at most.
StaticType KeyOf(char letter) {
    switch (letter) {
    case 'A': return StaticType::AdsEngine;
    case 'B': return StaticType::AdsFacebook;
    case 'C': return StaticType::AdsAdmob;
    default: return StaticType::AdsIronSource;
    }
}

/// A mediation over recording providers named by letter: row i has the order record
/// "longs.<letter>.order" = i + 1 (so the list order is the turn order) and no count record.
struct Mediation {
    // Creates the providers and their order records before the profile loads, because loading is
    // when rows are bound to both. Pass false for load to change records or remove providers
    // first, then call Load.
    explicit Mediation(AdsScene& scene, const std::vector<RowSetup>& setups, bool load = true) : scene(scene) {
        ads = scene.Create<AdsContainer>("Ads");
        std::vector<AdsMediationSettings> rows;
        int64_t order = 1;
        for (const RowSetup& setup : setups) {
            RecordingProvider* provider = scene.Create<RecordingProvider>(std::string(1, setup.letter), KeyOf(setup.letter));
            provider->allAvailable = setup.available;
            providers[setup.letter] = provider;
            AdsMediationSettings row;
            row.name = std::string(1, setup.letter);
            row.staticType = KeyOf(setup.letter);
            // With no count record this designer's value stays in force. A test that wants a
            // record adds "longs.<letter>" before building the mediation.
            row.count = setup.count;
            row.dataLongId = "longs." + row.name;
            row.dataLongOrderId = "longs." + row.name + ".order";
            scene.profile->AddLong(row.dataLongOrderId, order++);
            rows.push_back(row);
        }
        ads->SetAdvertisements(std::move(rows));
        if (load) Load();
    }

    /// The container subscribes to the profile when it starts; then the profile loads.
    void Load() {
        scene.Step();
        scene.profile->Loaded();
    }

    /// Letters of the providers that received each of n shows.
    std::string Show(int n, const std::string& placement = "reward") {
        // Compares how many shows each provider had before and after a call, so the result tells
        // who was really asked. A show that reaches no provider adds no letter and makes the
        // string shorter than n.
        std::string sequence;
        for (int i = 0; i < n; ++i) {
            std::map<char, size_t> before;
            for (auto& [letter, provider] : providers) before[letter] = provider->shown.size();
            // The null callback is enough here, since this helper looks at routing and not at
            // answers.
            ads->ShowAds(placement, nullptr);
            for (auto& [letter, provider] : providers)
                if (provider->shown.size() > before[letter]) sequence += letter;
        }
        return sequence;
    }

    // Held by reference, so the scene must be declared before the mediation and outlive it.
    AdsScene& scene;
    AdsContainer* ads = nullptr;
    // Plain pointers to objects that live in the scene's world. A test that destroys a provider
    // must drop its entry before calling Show, which reads all of them.
    std::map<char, RecordingProvider*> providers;
};

/// Runs a call once, from its OnFrame hook.
class FrameCaller : public Engine::Behaviour {
public:
    std::function<void()> once;

protected:
    void OnFrame() override {
        if (!once) return;
        // The call is moved out and the member cleared before it runs, so it cannot repeat on the
        // next frame and may itself set a new one. The explicit null is needed because a
        // moved-from std::function has no defined content.
        auto call = std::move(once);
        once = nullptr;
        call();
    }
};

} // namespace

TEST(AdsMediation, RotatesByCountAndOrderAndWraps) {
    struct Case {
        const char* name;
        std::vector<RowSetup> rows;
        int shows;
        std::string expected;
        const char* logged = nullptr;
    };
    // A row keeps the turn for count shows and then passes it on: counts 2 and 1 give A, A, B and
    // start again. With no ad anywhere the turn still advances, so two empty rows are asked as A,
    // B, A and an error is logged.
    const std::vector<Case> cases = {
        {"one row of count 1 keeps the turn", {{'A', 1}}, 3, "AAA"},
        {"A twice, then B", {{'A', 2}, {'B', 1}}, 6, "AABAAB"},
        {"the turn wraps after the last row", {{'A', 1}, {'B', 1}, {'C', 1}}, 5, "ABCAB"},
        {"a row of count 0 is passed over", {{'A', 1}, {'B', 0}, {'C', 2}}, 6, "ACCACC"},
        {"a row without the placement is passed over", {{'A', 1}, {'B', 1, false}, {'C', 1}}, 4, "ACAC"},
        {"a single row of count 0 still shows", {{'A', 0}}, 2, "AA", "All ads counts is ZERO"},
        {"without any ad the row of the turn gets the show", {{'A', 1, false}, {'B', 1, false}}, 3, "ABA",
         "All ads is not AVAILABLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row, so the turn begins at the first position and the log holds
        // just this row's errors.
        AdsScene scene;
        Mediation mediation(scene, c.rows);
        EXPECT_EQ(mediation.Show(c.shows), c.expected);
        if (c.logged) {
            EXPECT_TRUE(scene.log.Contains(c.logged, LogLevel::Error));
        }
    }
}

TEST(AdsMediation, ARowOfCountZeroGoesBelowZeroAndIsRefilled) {
    AdsScene scene;
    Mediation mediation(scene, {{'A', 0}});
    AdsMediationSettings* row = mediation.ads->Row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Current(), 0);
    mediation.Show(1);
    // The refill is what stops the value from sinking further with each show: without it, it would
    // read -1 here.
    EXPECT_EQ(row->Current(), 0) << "went to -1 and was refilled to its count";
    EXPECT_EQ(mediation.ads->CurrentIndex(), 0);
}

TEST(AdsMediation, TheLowestOrderTakesTheFirstTurnAndAReSortKeepsTheTurnsNumber) {
    AdsScene scene;
    Mediation mediation(scene, {{'A', 1}, {'B', 1}}, false);
    // Orders are swapped before loading, A to 2 and B to 1, so the first sort must use the records
    // and not the order in which the rows were given.
    DataLong* orderA = scene.profile->longs.GetItem<DataLong>("longs.A.order");
    orderA->SetValue(2);
    scene.profile->longs.GetItem<DataLong>("longs.B.order")->SetValue(1);
    mediation.Load();

    EXPECT_EQ(mediation.Show(1), "B");
    // B had a count of 1, so its turn is over and position 1, now A, is next.
    EXPECT_EQ(mediation.ads->CurrentIndex(), 1);
    // A moves to the front; the turn is still at position 1, which is now B.
    orderA->Set(0);
    EXPECT_EQ(mediation.ads->Rows()[0]->name, "A");
    // After the new sort the list is A, B and the turn is position 1. It therefore gives B and
    // then wraps to A; a turn that followed the row itself would give "AB".
    EXPECT_EQ(mediation.Show(2), "BA");
}

TEST(AdsMediation, CountRecordsSetTheCountAndAChangeStartsAFreshTurn) {
    AdsScene scene;
    // Added before the mediation is built, so the record is there when the profile loads and the
    // rows are bound.
    DataLong* countA = scene.profile->AddLong("longs.A", 2);
    Mediation mediation(scene, {{'A', 1}, {'B', 1}});
    EXPECT_EQ(mediation.ads->Row(0)->Max(), 2) << "the record replaces the designer's count";
    EXPECT_EQ(mediation.ads->Row(1)->Max(), 1) << "a row without a count record keeps the designer's";

    EXPECT_EQ(mediation.Show(1), "A");
    countA->Set(3);
    EXPECT_EQ(mediation.ads->Row(0)->Current(), 3);
    // A had one show left of 2. The change to 3 refills it fully, so three more come before B.
    // Subtracting the show already made would give "AABAA" instead.
    EXPECT_EQ(mediation.Show(5), "AAABA");
}

TEST(AdsMediation, ASecondProfileLoadBindsEachRecordOnce) {
    AdsScene scene;
    DataLong* countA = scene.profile->AddLong("longs.A", 1);
    // The record has handlers of its own before the mediation exists. Taking that number first
    // lets the later checks count just what the mediation adds.
    const size_t collectionHandlers = countA->OnChangedItem.Count();
    Mediation mediation(scene, {{'A', 1}, {'B', 1}});
    // The second load, after the one made by the mediation's constructor. Providers are
    // initialised again, but the records must not be bound again.
    scene.profile->Loaded();
    EXPECT_EQ(mediation.providers['A']->inits, 2);

    int sorts = 0;
    mediation.ads->Row(0)->OnChangeOrder.Add([&sorts] { ++sorts; });
    scene.profile->longs.GetItem<DataLong>("longs.A.order")->Set(5);
    // A double binding would report this one change twice.
    EXPECT_EQ(sorts, 1);
    EXPECT_EQ(mediation.ads->Rows()[1]->name, "A");
    // Count handlers: one per record, and none left once the service is gone.
    EXPECT_EQ(countA->OnChangedItem.Count(), collectionHandlers + 1);
    scene.world.DestroyImmediate(mediation.ads->Owner());
    EXPECT_EQ(countA->OnChangedItem.Count(), collectionHandlers);
    // The service is gone, so this change must reach no handler of its rows. A subscription left
    // behind would be called on destroyed objects.
    countA->Set(4);
}

TEST(AdsMediation, AvailabilityMovesTheTurnToTheFirstRowThatHasTheAd) {
    AdsScene scene;
    Mediation mediation(scene, {{'A', 2}, {'B', 2}});
    // Each provider now has an ad for one placement, so the answer depends on the id asked for.
    mediation.providers['A']->allAvailable = false;
    mediation.providers['A']->available = {"double"};
    mediation.providers['B']->allAvailable = false;
    mediation.providers['B']->available = {"reward"};

    EXPECT_TRUE(mediation.ads->AdAvailable("reward"));
    // Asking about availability is not a neutral query: it moves the turn to the row that has the
    // ad, so that the following show goes there.
    EXPECT_EQ(mediation.ads->CurrentIndex(), 1);
    // B has a count of 2, so after this show it still holds the turn when the next question is
    // asked.
    EXPECT_EQ(mediation.Show(1), "B");

    EXPECT_TRUE(mediation.ads->AdAvailable("double"));
    EXPECT_EQ(mediation.ads->CurrentIndex(), 0) << "B had the turn and no 'double' ad; the search wrapped to A";

    EXPECT_FALSE(mediation.ads->AdAvailable("none"));
    EXPECT_TRUE(scene.log.Contains("All ads is not AVAILABLE", LogLevel::Error));
    EXPECT_EQ(mediation.ads->CurrentIndex(), 0) << "a full round ends where it began";
}

TEST(AdsMediation, PricesReachItAsTheAdsService) {
    AdsScene scene;
    Mediation mediation(scene, {{'A', 1}});
    IADS* service = ExtensionsBase::Instance<IADS>(StaticType::AdsManager);
    // The cast gives the same base pointer that the lookup returns, since the two addresses may
    // differ when a class has several bases.
    ASSERT_EQ(service, static_cast<IADS*>(mediation.ads));
    EXPECT_EQ(mediation.providers['A']->inits, 1) << "each provider is initialised when the profile loads";
}

TEST(AdsMediation, IsInactiveUntilTheProfileHasLoaded) {
    Answers answers;
    AdsScene scene;
    // Built without loading: the row and its provider exist, but the profile has not announced
    // itself yet.
    Mediation mediation(scene, {{'A', 1}}, false);
    EXPECT_FALSE(mediation.ads->AdAvailable("reward"));
    mediation.ads->ShowAds("reward", answers.Callback());
    EXPECT_TRUE(answers.results.empty()) << "never inside the call";
    // The container starts in this step, but starting alone does not activate it. The answer is
    // still false, and the provider was neither asked nor initialised.
    scene.Step();
    EXPECT_EQ(answers.results, std::vector<bool>{false});
    EXPECT_TRUE(mediation.providers['A']->shown.empty());
    EXPECT_EQ(mediation.providers['A']->inits, 0);
}

TEST(AdsMediation, ARowWhoseProviderIsMissingAnswersFalse) {
    Answers answers;
    AdsScene scene;
    Mediation mediation(scene, {{'A', 1}}, false);
    scene.world.DestroyImmediate(mediation.providers['A']->Owner());
    // Drops the pointer to the provider that was just destroyed. The provider has to go before
    // Load, so that the row finds nothing under its key.
    mediation.providers.clear();
    mediation.Load();
    EXPECT_TRUE(scene.log.Contains("Ads provider AdsEngine of the mediation row 'A' is not registered", LogLevel::Error));
    EXPECT_FALSE(mediation.ads->AdAvailable("reward"));
    mediation.ads->ShowAds("reward", answers.Callback());
    scene.Step();
    EXPECT_EQ(answers.results, std::vector<bool>{false});
}

TEST(AdsMediation, EveryShowIsAnsweredOnceOnALaterFrame) {
    struct Case {
        const char* name;
        // Runs after the ShowAds call returned.
        std::function<void(AdsScene&, Mediation&)> after;
        std::vector<bool> expected;
        const char* warned = nullptr;
    };
    // In the first row three frames pass without an answer before the provider gives one. In the
    // last row no step follows the destruction, so the false answer has to come from the service's
    // own teardown.
    const std::vector<Case> cases = {
        {"answered later by the provider",
         [](AdsScene& scene, Mediation& m) {
             scene.Step(3);
             m.providers['A']->Finish(true);
             scene.Step();
         },
         {true}},
        {"the provider goes before it answers",
         [](AdsScene& scene, Mediation& m) {
             scene.world.DestroyImmediate(m.providers['A']->Owner());
             scene.Step();
         },
         {false}, "went before it answered"},
        {"the ads service goes first",
         [](AdsScene& scene, Mediation& m) { scene.world.DestroyImmediate(m.ads->Owner()); }, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene, so it is still alive if a callback runs while the scene is
        // being destroyed.
        Answers answers;
        AdsScene scene;
        Mediation mediation(scene, {{'A', 1}});
        mediation.ads->ShowAds("reward", answers.Callback());
        EXPECT_TRUE(answers.results.empty());
        c.after(scene, mediation);
        EXPECT_EQ(answers.results, c.expected);
        if (c.warned) {
            EXPECT_TRUE(scene.log.Contains(c.warned, LogLevel::Warning));
        }
    }
}

TEST(AdsMediation, AnAnswerGivenInsideTheCallWaitsForTheNextFrame) {
    Answers answers;
    AdsScene scene;
    Mediation mediation(scene, {{'A', 1}});
    RecordingProvider* provider = mediation.providers['A'];
    // The provider calls back twice from within its own show call. The mediation must hold the
    // first answer until the next frame and drop the second with a warning.
    provider->answerAtOnce = true;
    provider->answerTwice = true;

    mediation.ads->ShowAds("reward", answers.Callback());
    EXPECT_TRUE(answers.results.empty()) << "never inside the call";
    scene.Step();
    EXPECT_EQ(answers.results, std::vector<bool>{true}) << "the first answer counts";
    EXPECT_TRUE(scene.log.Contains("was answered again", LogLevel::Warning));
    // Two more frames give the dropped answer a chance to slip through.
    scene.Step(2);
    EXPECT_EQ(answers.results.size(), 1u);
}

TEST(AdsMediation, AnAnswerInsideACallMadeDuringAFrameWaitsForTheNextFrame) {
    Answers answers;
    AdsScene scene;
    // Created before the service, so its OnFrame runs before the service's in each frame.
    auto* caller = scene.Create<FrameCaller>("Caller");
    Mediation mediation(scene, {{'A', 1}});
    mediation.providers['A']->answerAtOnce = true;
    // The show is asked for and answered in the middle of a frame, with the service's own OnFrame
    // still to come. Handing over all held answers there would deliver this one a frame too early.
    // The lambda refers to locals, which are alive when the next step runs it.
    caller->once = [&] { mediation.ads->ShowAds("reward", answers.Callback()); };
    scene.Step();
    EXPECT_TRUE(answers.results.empty()) << "asked and answered in this frame";
    scene.Step();
    EXPECT_EQ(answers.results, std::vector<bool>{true});
}

TEST(AdsMediation, RowsAreReadFromDesignerData) {
    AdsScene scene;
    auto* ads = scene.Create<AdsContainer>("Ads");
    auto parsed = Engine::ValueDict{};
    // The defaults are checked first, because the row below leaves one field out and must then
    // keep its default.
    AdsMediationSettings defaults;
    EXPECT_EQ(defaults.staticType, StaticType::AdsEngine);
    EXPECT_EQ(defaults.count, 1);
    EXPECT_EQ(defaults.dataLongId, "longs.adsengine");
    EXPECT_EQ(defaults.dataLongOrderId, "longs.adsengine.order");

    Engine::ValueDict row;
    row.Set("name", Engine::Value("Iron"));
    row.Set("staticType", Engine::Value(int64_t{205}));
    row.Set("count", Engine::Value(int64_t{3}));
    row.Set("dataLongId", Engine::Value("longs.ironsource"));
    parsed.Set("advertisements", Engine::Value(Engine::ValueList{Engine::Value(row)}));
    EXPECT_EQ(Engine::ReadFields(*ads, parsed), 0u);
    ASSERT_EQ(ads->Rows().size(), 1u);
    EXPECT_EQ(ads->Rows()[0]->staticType, StaticType::AdsIronSource);
    EXPECT_EQ(ads->Rows()[0]->Max(), 3);
    // The row gave no order id. The default stays that of the engine provider even though the type
    // is IronSource: it is a fixed text, not derived from the type, so designer data for other
    // providers has to set it.
    EXPECT_EQ(ads->Rows()[0]->dataLongOrderId, "longs.adsengine.order");
}
