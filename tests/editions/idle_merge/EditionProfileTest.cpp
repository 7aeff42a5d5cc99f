/*
 * Runs the edition's profile and designer container on real data. StartSceneTest builds a world
 * from the shipped start scene and takes both services from the registry; a test that needs the
 * player's records calls Load first, since loading takes frames. ContainerFilesTest has no scene
 * and hands small files in a temporary asset folder straight to a container. The interval tests
 * need neither and use a bare IRank double. Log lines count as results: the shipped data must load
 * silently, and each bad file must leave an error while the others are still read.
 */
#include "apps/shipped/ShippedComponents.h"
#include "tests/core/CoreFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataResource.h"
#include "data/DataLookups.h"
#include "data/player/DataResources.h"
#include "data/player/DataTutorial.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/prices/ReferencePrices.h"
#include "data/reference/ReferenceRank.h"
#include "data/reference/ReferenceResource.h"
#include "data/reference/ReferenceString.h"
#include "data/reference/ReferenceBool.h"
#include "editions/idle_merge/player/DataFeature.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/ITutorial.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/ReferencesContainerTessarks.h"
#include "editions/idle_merge/player/RewardsInterval.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/LogLevel.h"
#include "engine/LogEntry.h"
#include "engine/LogCapture.h"
#include "engine/SceneLoader.h"
#include "engine/ManualClock.h"
#include "engine/World.h"

#include "ui/items/ItemsFactory.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

using namespace Qorv;
using Engine::LogLevel;
using Engine::ValueDict;

namespace {

const char* const StartScene = "scenes/Tessarks.json";

// The warnings and errors logged, one a line, for a failure message.
std::string Problems(const Engine::LogCapture& log) {
    std::string out;
    for (const Engine::LogEntry& entry : log.Entries())
        if (entry.level != LogLevel::Info) out += entry.text + "\n";
    return out;
}

// Text that is not a JSON object fails the test and gives an empty dictionary, so the caller goes
// on without reading an empty optional.
ValueDict Dict(const std::string& json) {
    std::optional<Engine::Value> value = Engine::Json::Parse(json);
    EXPECT_TRUE(value && value->AsDict()) << json;
    return value && value->AsDict() ? *value->AsDict() : ValueDict();
}

// The shipped start scene over a fresh data folder, with the shipped assets: the edition's
// services as the game builds them. The profile starts loading at the first Step.
class StartSceneTest : public ::testing::Test {
protected:
    // The asset root and the registered components have to be in place before Start, which loads
    // the scene from them.
    void SetUp() override {
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        RegisterShippedGameComponents();
        // The start scene holds the UI and content services too.
        clock.Set(1'700'000'000.0);
        Start();
    }
    void TearDown() override {
        // The world goes first, while the asset root it was built under is still set.
        world.reset();
        Engine::Assets::SetRoot(previousAssets);
    }

    // A start of the game: a new world built from the start scene (the previous one is gone).
    void Start() {
        // Assigning the new world directly would build it while the old one still lives, with two
        // sets of services under the same StaticTypes. After the reset, profile and container
        // point at destroyed objects until they are looked up again below.
        world.reset();
        world = std::make_unique<Engine::World>();
        roots = Engine::SceneLoader::LoadScene(*world, StartScene);
        profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        container = ExtensionsBase::Instance<ReferencesContainerTessarks>(StaticType::ReferencesContainer);
        // A failed ASSERT leaves only this function: from SetUp it keeps the test body from
        // running, but after a restart in the middle of a test the body would go on.
        ASSERT_NE(profile, nullptr);
        ASSERT_NE(container, nullptr);
    }
    // World time moves by 1/60 of a second a frame; the manual clock stays at the time SetUp gave
    // it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.0 / 60.0);
    }
    void Load() {
        // Loading is spread over frames, so this steps until the profile reports that it is done.
        // The limit of 120 frames, two seconds of world time, makes a stuck load fail instead of
        // hanging, and an already loaded profile costs no frame.
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
        ASSERT_TRUE(profile->IsLoaded());
    }

    // Declared first so that it outlives the world and sees what its teardown logs.
    Engine::LogCapture log;
    // One data folder serves the whole test, so a second Start() finds the files the first one
    // left.
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    std::filesystem::path previousAssets;
    std::unique_ptr<Engine::World> world;
    std::vector<Engine::SceneObject*> roots;
    // Owned by the world and looked up anew by each Start(); a reference taken from either of them
    // must not be used across a restart.
    ProfileTessarks* profile = nullptr;
    ReferencesContainerTessarks* container = nullptr;
};

// ---- the start scene and the default designer data ----

TEST_F(StartSceneTest, TheStartSceneRegistersTheEditionsServicesAndItsDataLoadsSilently) {
    // No frame has been stepped yet, so the silent log checked at the end covers building the
    // scene and reading the designer files, not the load of the player's data.
    std::vector<std::string> names;
    for (Engine::SceneObject* root : roots) names.push_back(root->Name());
    // Only presence is checked: further roots or another order of the roots would pass.
    for (const char* expected : {"Services", "UI", "UIServices", "Effects", "Sounds", "Music"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (StaticType type : {StaticType::Files, StaticType::EventsQueue, StaticType::ReferencesContainer,
                            StaticType::ProfileCommon, StaticType::Tutorial, StaticType::SummaryInfo,
                            StaticType::CaseGenerator, StaticType::InGameShop, StaticType::RankSystem,
                            StaticType::UI, StaticType::ResourcesLoader, StaticType::TweenAnimation,
                            StaticType::Localization, StaticType::DragAndDropController,
                            StaticType::Effects, StaticType::Sounds, StaticType::Music})
        EXPECT_TRUE(ExtensionsBase::Exists(type)) << ToString(type);
    // The items factory is one instance for the whole program rather than a registered service.
    EXPECT_NE(UI::ItemsFactory::Instance(), nullptr);
    auto* tutorial = ExtensionsBase::Instance<ITutorial>(StaticType::Tutorial);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsComplete());
    // Every designer file is read without a missing key, a bad field or an unknown name.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << Problems(log);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << Problems(log);
}

// ---- the profile ----

TEST_F(StartSceneTest, TheProfileLoadsAndSavesItsCollectionsInTheEditionsOrder) {
    // Compared as a sequence, not as a set. It is not the key order of Serialize(), which a later
    // test lists: here TimeBonuses come before Units and Slots, there slots and units come before
    // timeBonuses. The two lists have to be kept up separately.
    const std::vector<ReferenceType> expected = {
        ReferenceType::Resources,   ReferenceType::Strings,          ReferenceType::Bools,
        ReferenceType::Longs,       ReferenceType::TimeBonuses,      ReferenceType::Units,
        ReferenceType::Slots,       ReferenceType::PermatentBonuses, ReferenceType::RandomBonuses,
        ReferenceType::Actions,     ReferenceType::TimeWarps,        ReferenceType::Roulettes,
        ReferenceType::Tops,        ReferenceType::Quests,           ReferenceType::Tutorials,
        ReferenceType::Features,    ReferenceType::RewardsCounter};
    // No Load() is needed, because the collections exist as soon as the scene is built, before any
    // record is read.
    std::vector<ReferenceType> order;
    for (DataCollection* collection : profile->Collections()) order.push_back(collection->ReferenceType());
    EXPECT_EQ(order, expected);
}

TEST_F(StartSceneTest, GetDatasAnswersEachKindWithItsOwnCollection) {
    // The pairs hold addresses, so a lookup must return the profile's own collection; an equal
    // copy would fail.
    const std::pair<ReferenceType, DataCollection*> kinds[] = {
        {ReferenceType::Tops, &profile->Tops()},
        {ReferenceType::Tutorials, &profile->Tutorials()},
        {ReferenceType::Features, &profile->Features()},
        {ReferenceType::Units, &profile->Units()},
        {ReferenceType::Slots, &profile->Slots()},
        {ReferenceType::PermatentBonuses, &profile->PermanentBonuses()},
        {ReferenceType::TimeBonuses, &profile->TimeBonuses()},
        {ReferenceType::RandomBonuses, &profile->RandomBonuses()},
        {ReferenceType::Actions, &profile->Actions()},
        {ReferenceType::TimeWarps, &profile->TimeWarps()},
        {ReferenceType::Roulettes, &profile->Roulettes()},
        {ReferenceType::Quests, &profile->Quests()},
    };
    for (const auto& [type, collection] : kinds) {
        EXPECT_EQ(profile->GetDatas(type), collection) << ToString(type);
        // The repeated call catches a lookup whose answer changes after the first time, such as
        // one that makes a new collection on each request.
        EXPECT_EQ(profile->GetDatas(type), collection) << "asked again: " << ToString(type);
    }
    EXPECT_EQ(profile->GetDatas<DataUnits>(ReferenceType::Units), &profile->Units());
    // The shared kinds come from the base; the edition keeps no member records.
    EXPECT_NE(profile->GetDatas<DataResources>(ReferenceType::Resources), nullptr);
    // The null concerns player records alone: the designer container does have a members
    // collection, as its own test below checks.
    EXPECT_EQ(profile->GetDatas(ReferenceType::Members), nullptr);
    // The right kind asked as the wrong class gives none.
    EXPECT_EQ(profile->GetDatas<DataSlots>(ReferenceType::Units), nullptr);
}

TEST_F(StartSceneTest, TheWholeProfileListsTheEditionsKeysAfterTheSharedOnes) {
    Load();
    std::vector<std::string> keys;
    // The keys are gathered in the order the dictionary yields them, so the comparison below pins
    // their order as well as their names. Each value must be a dictionary itself; a collection
    // serialized as a bare list or number fails.
    for (const auto& [key, value] : profile->Serialize()) {
        keys.push_back(key);
        EXPECT_NE(value.AsDict(), nullptr) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"resources", "strings", "bools", "longs", "slots", "units",
                                              "permanentBonuses", "timeBonuses", "randomBonuses", "actions",
                                              "timeWarps", "roulettes", "quests", "tops", "tutorials",
                                              "features", "rewardsCounter"}));
}

TEST_F(StartSceneTest, AWholeProfileWithoutFeaturesLoadsTheRestAndGivesTheFeaturesTheirDefaults) {
    Load();
    QorvTest::BusWatcher watcher;
    // One watcher listens to both profiles. This one finished loading before the watcher joined,
    // so the single ProfileLoaded expected at the end is the one from the second profile.
    profile->AddSubscriber(&watcher);
    ValueDict whole = profile->Serialize();
    // Values a fresh profile cannot have, so that reading them back shows.
    ValueDict slots = Dict(R"({"items": [
        {"id": "0", "refId": "slots.usual", "type": 102, "unitId": "units.ship003", "state": 1, "lastEarnedTS": 0.0},
        {"id": "1", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "2", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "3", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "4", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0}],
        "spawns": 3, "offlineEarned": 12.5})");
    whole.Set("slots", Engine::Value(slots));
    ValueDict resources = Dict(R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": 777.0}]})");
    whole.Set("resources", Engine::Value(resources));
    // Copies every key but one, which gives a save that is complete except for its features.
    ValueDict withoutFeatures;
    for (const auto& [key, value] : whole)
        if (key != "features") withoutFeatures.Set(key, value);

    // A second profile in the same world. No frame is stepped after it is made, so its own load
    // does not start and its values come from Deserealize alone.
    ProfileTessarks& fresh = *world->CreateObject("Fresh")->AddComponent<ProfileTessarks>();
    fresh.AddSubscriber(&watcher);
    // Cleared so that the warning looked for below can only come from this read.
    log.Clear();
    fresh.Deserealize(withoutFeatures);

    EXPECT_EQ(fresh.Slots().Items().size(), 5u);
    EXPECT_EQ(fresh.Slots().Spawns(), 3);
    EXPECT_EQ(fresh.Slots().OfflineEarned(), 12.5);
    EXPECT_EQ(fresh.Slots().Slot(0)->UnitId(), "units.ship003");
    EXPECT_EQ(fresh.GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>("resources.gold")->Value(),
              777.0);
    // The missing key leaves the features to their defaults: one record per designer feature.
    EXPECT_EQ(fresh.Features().Items().size(), container->features->List().size());
    // The right number of records could still hold wrong ids, so one known feature is looked up as
    // well.
    EXPECT_NE(fresh.Features().GetItem<DataFeature>("features.randomBonuses"), nullptr);
    EXPECT_TRUE(log.Contains("features", LogLevel::Warning));
    EXPECT_EQ(watcher.Count(Message::ProfileLoaded), 1u);
}

TEST_F(StartSceneTest, AWholeProfileFileIsMigratedIntoOneFilePerCollection) {
    Load();
    // A player of an older version: everything in one file, no file per collection.
    profile->Units().GetItem<DataUnit>("units.ship002")->IncrementBuyNumber();
    // One bought ship and a third lane are values a new profile does not have, so finding them
    // after the restart proves that profile.json was read.
    profile->Slots().IncrementSpawns(1);
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("profile.json", profile->GetJSON()));
    // The world is destroyed before players/ is deleted, so that a save during its teardown cannot
    // put the files per collection back. The next start then has only profile.json to take these
    // records from.
    world.reset();
    std::filesystem::remove_all(folder.Path() / "players");

    Start();
    Load();
    // Start() has replaced profile by now, so these lines read the records of the new world.
    EXPECT_EQ(profile->Units().GetItem<DataUnit>("units.ship002")->BuyNumber(), 1);
    EXPECT_EQ(profile->Slots().Spawns(), 3);

    // The first autosave writes every collection to a file of its own.
    for (int i = 0; i < 11 * 60; ++i) Step();
    // The loop above ran 11 * 60 = 660 frames, eleven seconds of world time, all without touching
    // the manual clock.
    for (const char* name : {"resources", "strings", "bools", "longs", "timeBonuses", "units", "slots",
                             "permanentBonuses", "randomBonuses", "actions", "timeWarps", "roulettes", "tops",
                             "quests", "tutorials", "features"})
        EXPECT_TRUE(Engine::Files::Exists(std::string("players/") + name + ".json")) << name;
}

TEST_F(StartSceneTest, ExperienceRaisesTheRankAndPaysEachRankRecordsRewards) {
    Load();
    Step();
    auto* ranks = ExtensionsBase::Instance<IRankSystem>(StaticType::RankSystem);
    ASSERT_NE(ranks, nullptr);
    ASSERT_NE(ranks->Current(), nullptr);
    EXPECT_EQ(ranks->Current()->Level(), 1);
    auto& resources = *profile->GetDatas<DataResources>(ReferenceType::Resources);
    DataResource& experience = *resources.GetItem<DataResource>("resources.experience");
    // Whatever the designers gave ranks 2 and 3 is paid when the experience reaches them.
    for (int index : {1, 2}) {
        // GetRank counts from 0, so the indexes 1 and 2 are ranks 2 and 3. The cast is needed for
        // RewardResources, RewardSlot and RewardSpawn, which are read from the designer record.
        auto* rank = dynamic_cast<ReferenceRank*>(ranks->GetRank(index));
        ASSERT_NE(rank, nullptr);
        SCOPED_TRACE(rank->Id());
        // Balances are noted before the experience moves. Each reward is later compared on its own
        // with the noted balance, so the check relies on a rank naming a resource once: rewards of
        // 5 and 10 of the same resource would raise it by 15 and match neither.
        std::map<std::string, double> before;
        for (const auto& reward : rank->RewardResources())
            before[reward->ResourceId()] = resources.GetItem<DataResource>(reward->ResourceId())->Value();
        const size_t slotsBefore = profile->Slots().Items().size();
        const int64_t lanesBefore = profile->Slots().Spawns();
        // Brings the experience exactly to the rank's cost: with a cost of 100 and 40 held, the
        // step would be 60. Costs are therefore totals counted from zero, and reaching the total
        // is enough. No frame is stepped afterwards, so the rank change and its payment have to
        // happen within this call.
        experience.Increment(rank->Cost() - experience.Value());
        EXPECT_EQ(ranks->Current(), rank);
        for (const auto& reward : rank->RewardResources())
            EXPECT_EQ(resources.GetItem<DataResource>(reward->ResourceId())->Value(),
                      before[reward->ResourceId()] + reward->Amount())
                << reward->ResourceId();
        // A rank may have no slot or lane reward; a null one counts as 0, and the number must then
        // stay as it was.
        EXPECT_EQ(profile->Slots().Items().size(),
                  slotsBefore + static_cast<size_t>(rank->RewardSlot() ? rank->RewardSlot()->Amount() : 0.0));
        EXPECT_EQ(profile->Slots().Spawns(),
                  lanesBefore + static_cast<int64_t>(rank->RewardSpawn() ? rank->RewardSpawn()->Amount() : 0.0));
    }
}

// ---- the designer container ----

TEST_F(StartSceneTest, TheContainerAnswersEachEditionKindWithItsField) {
    const std::pair<ReferenceType, ReferenceCollection*> kinds[] = {
        {ReferenceType::Tops, container->tops.get()},
        {ReferenceType::Members, container->members.get()},
        {ReferenceType::Tutorials, container->tutorials.get()},
        {ReferenceType::Features, container->features.get()},
        {ReferenceType::Units, container->units.get()},
        {ReferenceType::Slots, container->slots.get()},
        {ReferenceType::Ranks, container->ranks.get()},
        {ReferenceType::LevelSettings, container->settingsUnitLevels.get()},
        {ReferenceType::PermatentBonuses, container->permanentBonuses.get()},
        {ReferenceType::TimeBonuses, container->timeBonuses.get()},
        {ReferenceType::RandomBonuses, container->randomBonuses.get()},
        {ReferenceType::Actions, container->actions.get()},
        {ReferenceType::TimeWarps, container->timeWarps.get()},
        {ReferenceType::Roulettes, container->roulettes.get()},
        {ReferenceType::Quests, container->quests.get()},
    };
    for (const auto& [type, collection] : kinds) {
        // Asserted first because a lookup that returns null would equal a null field, and an empty
        // container would pass.
        ASSERT_NE(collection, nullptr) << ToString(type);
        EXPECT_EQ(container->GetRefs(type), collection) << ToString(type);
    }
    // The shared kinds go to the base; a kind of another edition has nothing.
    EXPECT_EQ(container->GetRefs(ReferenceType::Resources), container->resources.get());
    EXPECT_EQ(container->GetRefs(ReferenceType::Department), nullptr);
    // The right kind asked as the wrong class gives none.
    EXPECT_EQ(container->GetRefs<ReferenceSlots>(ReferenceType::Units), nullptr);
    // The static form is given no container, yet it must reach the one registered by the scene.
    EXPECT_EQ(ExtensionsBase::GetRefs<ReferenceUnits>(ReferenceType::Units), container->units.get());
}

// A container reading designer files of a temporary asset folder.
class ContainerFilesTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(assets.Path());
    }
    // The root is shared by the whole program, so a later test would look for its assets in this
    // test's folder if it were not put back.
    void TearDown() override { Engine::Assets::SetRoot(previousAssets); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        // The stream is a temporary that is flushed and closed at the end of the statement, so a
        // container made next reads the full text.
        std::ofstream(assets.Path() / path) << text;
    }
    // Files have to be written before this call, because LoadFiles runs here and not at a later
    // frame. A path that was never written is a way to test an absent file.
    ReferencesContainerTessarks& Container(std::vector<std::string> designerFiles, std::vector<std::string> jsonFiles) {
        auto* container = Create<ReferencesContainerTessarks>("Container");
        container->designerFiles = std::move(designerFiles);
        container->jsonFiles = std::move(jsonFiles);
        container->LoadFiles();
        return *container;
    }

    Engine::TempDataFolder assets;
    std::filesystem::path previousAssets;
};

TEST_F(ContainerFilesTest, DesignerFilesAreReadInOrderAndJsonFilesMergeIntoTheirCollection) {
    Write("a/slots.json", R"({"slots": {"type": 102, "maxSlots": 12, "items": [{"id": "slots.usual", "type": 102}]}})");
    // This file gives only maxSpawns for the slots, so MaxSlots must stay 12 from the first file
    // while 6 is taken from here: files merge key by key and do not replace a whole collection.
    Write("a/more.json", R"({"slots": {"maxSpawns": 6}, "strings": {"items": [{"id": "strings.login", "type": 7}]}})");
    // The two lists take different shapes. The files above name their collections by key, while a
    // file of the second list is one collection, chosen by the type at its root, here 101 for the
    // units.
    Write("a/units.json", R"({"type": 101, "items": [{"id": "units.ship005", "type": 101, "level": 5}]})");
    ReferencesContainerTessarks& container = Container({"a/slots.json", "a/more.json"}, {"a/units.json"});

    ASSERT_NE(container.slots, nullptr);
    EXPECT_EQ(container.slots->MaxSlots(), 12);
    EXPECT_EQ(container.slots->MaxSpawns(), 6) << "a later file reads over an earlier one";
    EXPECT_NE(container.slots->GetRef<ReferenceSlot>("slots.usual"), nullptr);
    ASSERT_NE(container.strings, nullptr);
    // A collection in designer JSON is made when absent, and its records fill in their defaults.
    ASSERT_NE(container.units, nullptr);
    ReferenceUnit* ship = container.units->UnitOfLevel(5);
    ASSERT_NE(ship, nullptr);
    // The file gives neither a speed nor a name, so both must be filled in during the load: 1.5
    // for the speed, and the id followed by ".name" for the name.
    EXPECT_FLOAT_EQ(ship->Settings()->Item(SettingName::Speed)->current, 1.5f);
    EXPECT_EQ(ship->Name(), "units.ship005.name");
}

TEST_F(ContainerFilesTest, AJsonFileMergesByIdIntoRecordsAlreadyThere) {
    Write("units1.json", R"({"type": 101, "items": [{"id": "units.ship001", "type": 101, "level": 1}]})");
    Write("units2.json", R"({"type": 101, "items": [{"id": "units.ship001", "type": 101, "level": 1, "order": 7},
                                                    {"id": "units.ship002", "type": 101, "level": 2}]})");
    // ship001 comes twice and ship002 once, so the merged list must hold two records and not
    // three, and ship001 must have the order 7 that only the second file gives.
    ReferencesContainerTessarks& container = Container({}, {"units1.json", "units2.json"});
    ASSERT_EQ(container.units->List().size(), 2u);
    EXPECT_EQ(container.units->GetRef<ReferenceUnit>("units.ship001")->Order(), 7);
}

TEST_F(ContainerFilesTest, BadFilesAreReportedAndTheRestIsStillRead) {
    Write("bad/notjson.json", "{ this is not json");
    Write("bad/field.json", R"({"slots": {"maxSlots": "many", "maxSpawns": 4}})");
    // This file and the next fail by their root type: one has none, so no collection can be chosen
    // for it, and the other has a type this container refuses.
    Write("bad/notype.json", R"({"items": []})");
    Write("bad/office.json", R"({"type": 2, "items": []})");
    Write("good/units.json", R"({"type": 101, "items": [{"id": "units.ship001", "type": 101, "level": 1}]})");
    // The good file stands last on purpose: its one ship shows that none of the five failures
    // before it stopped the loading. The first path is never written.
    ReferencesContainerTessarks& container =
        Container({"bad/missing.json", "bad/notjson.json", "bad/field.json"},
                  {"bad/notype.json", "bad/office.json", "good/units.json"});

    EXPECT_TRUE(log.Contains("bad/missing.json", LogLevel::Error));
    EXPECT_TRUE(log.Contains("bad/notjson.json", LogLevel::Error));
    // The bad field keeps its default; the good one next to it is read.
    EXPECT_TRUE(log.Contains("maxSlots", LogLevel::Error));
    ASSERT_NE(container.slots, nullptr);
    // 15 is what the collection holds when nothing sets it; the text "many" must not turn it into
    // 0.
    EXPECT_EQ(container.slots->MaxSlots(), 15);
    EXPECT_EQ(container.slots->MaxSpawns(), 4);
    EXPECT_TRUE(log.Contains("bad/notype.json", LogLevel::Error));
    EXPECT_TRUE(log.Contains("bad/office.json", LogLevel::Error));
    ASSERT_NE(container.units, nullptr);
    EXPECT_EQ(container.units->List().size(), 1u);
}

TEST_F(ContainerFilesTest, ADesignerFileCannotNameFurtherFiles) {
    // The file names itself, so a container that followed the key would come back to the same file
    // again. The key is refused with an error instead, the container's list stays as the test set
    // it, and the bools beside the key are still read.
    Write("loop.json", R"({"designerFiles": ["loop.json"], "bools": {"items": [{"id": "bools.rateUs", "type": 16}]}})");
    ReferencesContainerTessarks& container = Container({"loop.json"}, {});
    EXPECT_TRUE(log.Contains("designerFiles", LogLevel::Error));
    EXPECT_EQ(container.designerFiles, std::vector<std::string>{"loop.json"});
    EXPECT_NE(container.bools, nullptr);
}

// ---- rank intervals of the level-up window ----

class Rank : public Engine::Object, public IRank {
public:
    // The level is all that the interval tests tell ranks apart by; the cost of 0 and the empty
    // icon only complete the interface.
    explicit Rank(int64_t level) : level(level) {}
    Engine::Callbacks<>& OnUpdate() override { return onUpdate; }
    std::string Name() const override { return std::to_string(level); }
    const Engine::UI::Sprite& IconSprite() const override { return iconSprite; }
    void SetIconSprite(Engine::UI::Sprite value) override { iconSprite = std::move(value); }
    double Cost() const override { return 0.0; }
    const Clamper& Expa() const override { return expa; }
    void SetExpa(const Clamper& value) override { expa = value; }
    int64_t Level() const override { return level; }
    void SetLevel(int64_t value) override { level = value; }
    ReferencePrices& Rewards() override { return rewards; }
    std::string Icon() const override { return {}; }

private:
    Engine::Callbacks<> onUpdate;
    int64_t level;
    Clamper expa;
    ReferencePrices rewards;
    Engine::UI::Sprite iconSprite;
};

TEST(RewardsIntervalTest, FourRanksFillTheIntervalAndAFifthIsRefused) {
    // The interval hands back the very object it was given, as the last check shows, so the ranks
    // are declared first and outlive it.
    Rank ranks[] = {Rank(1), Rank(2), Rank(3), Rank(4), Rank(5)};
    RewardsInterval interval;
    EXPECT_EQ(interval.GetLevels(), glm::vec4(0.0f));
    // The result says whether room is left after the call, not whether the rank was taken: the
    // fourth rank is stored and still answers false, just like the fifth, which is not stored.
    const bool room[] = {true, true, true, false, false};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(interval.FillRank(&ranks[i]), room[i]) << "rank " << i + 1;
    EXPECT_EQ(interval.GetLevels(), glm::vec4(1.0f, 2.0f, 3.0f, 4.0f));
    // The third step leads to the fourth rank, index 3, and the refused fifth rank has not
    // replaced it.
    EXPECT_EQ(interval.ThirdStepRank(), &ranks[3]);
}

TEST(RewardsIntervalTest, APartlyFilledIntervalShowsZeroForItsEmptyPlaces) {
    Rank first(7);
    Rank second(8);
    RewardsInterval interval;
    interval.FillRank(&first);
    interval.FillRank(&second);
    // Places fill from the front, so 7 and 8 keep their order, and the two never filled read as 0
    // instead of repeating the last level.
    EXPECT_EQ(interval.GetLevels(), glm::vec4(7.0f, 8.0f, 0.0f, 0.0f));
}

} // namespace
