#include "tests/core/CoreFixture.h"

#include "core/types/Cheat.h"
#include "core/program/DevelopmentBuild.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/registry/StaticContainer.h"
#include "data/contracts/CustomizeType.h"
#include "data/contracts/IDefaultWeapons.h"
#include "data/contracts/IStackController.h"
#include "data/profile/Profile.h"
#include "data/profile/Saves.h"
#include "engine/LogLevel.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogLevel;
using QorvTest::BusWatcher;
using QorvTest::TestService;

namespace {

// Reports the version it was created with. The version check compares this text with the stored
// one, and a case that creates no such service shows what happens when the build's version is
// unknown.
class DevelopmentInfoService : public StaticBehaviour, public IDevelopmentInfo {
public:
    explicit DevelopmentInfoService(std::string version) : version(std::move(version)) {}
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::DevelopmentInfo; }
    std::string Version() const override { return version; }
    std::string version;
};

// Supplies default weapons per slot for the lookups that find nothing in the profile's memory or
// in the store.
class EntitiesService : public StaticBehaviour, public IDefaultWeapons {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Entities; }
    // A slot without an entry answers -1, which differs from the 0 the profile uses when there is
    // no such service at all.
    int32_t GetDefaultWeaponInSlot(WeaponSlot slot) override {
        const auto found = defaults.find(slot);
        return found == defaults.end() ? -1 : found->second;
    }
    std::map<WeaponSlot, int32_t> defaults;
};

// Supplies the item stack from which a battle start takes the primary weapon.
class StackService : public StaticBehaviour, public IStackController {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::StackController; }
    // Returns the live list by reference, so a case may fill the items after creating the service.
    const std::vector<StackItem>& StackBase() override { return items; }
    std::vector<StackItem> items;
};

// Every case starts on a fresh device in a fresh process: empty stored settings, an empty save
// registry, and the build kind the tests were compiled as (a case that changes it puts it back).
class ActionProfileTest : public QorvTest::CoreFixture {
protected:
    // The current store, the save registry and the build kind belong to the whole process, so they
    // are replaced or noted here and put back in TearDown. Passing a null store makes the next use
    // begin with empty settings, and the call hands back the store that was current before.
    void SetUp() override {
        previousStore = Engine::Settings::SetCurrent(nullptr);
        Saves::ResetInstance();
        wasDevelopmentBuild = IsDevelopmentBuild();
    }
    // Undoes SetUp, so that a case which switched the build kind or stored values does not affect
    // the cases after it.
    void TearDown() override {
        SetDevelopmentBuild(wasDevelopmentBuild);
        Saves::ResetInstance();
        Engine::Settings::SetCurrent(std::move(previousStore));
    }

    // Asks for the current store on each call instead of keeping a reference, so it follows
    // whatever store SetUp put in place.
    static Engine::ISettingsStore& Store() { return Engine::Settings::Current(); }

    /// A profile on its own object, started (one frame stepped).
    Profile* StartProfile(bool stackFlag = true) {
        profile = Create<Profile>("ActionProfile");
        // Set between creation and the frame step, so the flag already has its value when the
        // profile starts.
        profile->stack = stackFlag;
        // The first frame is what starts the profile. Before it the profile is registered but has
        // not joined the console or the UI, as the registration case below shows.
        Step();
        return profile;
    }

    /// The next run of the program: the profile and the save registry are gone, the stored
    /// settings remain.
    Profile* Restart() {
        // Skipped when there is no profile yet, so this also serves as a first start. The old
        // profile must go first, because its in-memory values would otherwise hide what the store
        // holds.
        if (profile) world.DestroyImmediate(profile->Owner());
        profile = nullptr;
        Saves::ResetInstance();
        return StartProfile();
    }

    // Owns the store that was current before the case, until TearDown moves it back.
    std::unique_ptr<Engine::ISettingsStore> previousStore;
    // Not owned: the world destroys the object behind it. Whoever destroys that object must also
    // clear or replace this pointer, or the next Restart would use a dead profile.
    Profile* profile = nullptr;
    bool wasDevelopmentBuild = false;
};

// Each value goes through two runs: one with an empty store, which must give the default, and one
// with a stored value, which must replace that default and then stay in memory.
TEST_F(ActionProfileTest, ValuesAreReadOnceFromTheirKeysWithTheirDefaults) {
    struct Case {
        const char* key;
        std::function<std::string(Profile&)> read;
        std::string freshValue;
        std::function<void()> store;
        std::string storedValue;
    };
    // Each row has its own reader and writer, because the values differ in type and accessor. The
    // expected values are compared as text, so numbers and the login fit one table.
    const std::vector<Case> cases = {
        {"_Credits", [](Profile& p) { return std::to_string(p.Credits()); }, "1000000",
         [] { Store().SetInt("_Credits", 250); }, "250"},
        {"_Experience", [](Profile& p) { return std::to_string(p.Expa()); }, "1000000",
         [] { Store().SetInt("_Experience", 40); }, "40"},
        {"_Login", [](Profile& p) { return p.Login(); }, "Player", [] { Store().SetString("_Login", "Nadia"); },
         "Nadia"},
        {"_Slots", [](Profile& p) { return std::to_string(p.Slots()); }, "1", [] { Store().SetInt("_Slots", 3); },
         "3"},
        {"_Unit", [](Profile& p) { return std::to_string(p.UnitID()); }, "0", [] { Store().SetInt("_Unit", 2); },
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Restart();
        // Cleared after the start and before the first read: the default still appears, so the
        // value is read when it is asked for.
        Store().DeleteAll();
        EXPECT_EQ(c.read(*profile), c.freshValue);

        // The fresh value is in memory by now. Without another run the stored value below would
        // not be noticed.
        Restart();
        c.store();
        EXPECT_EQ(c.read(*profile), c.storedValue);
        // Served from memory once read: a later change of the stored value does not show this run.
        Store().DeleteKey(c.key);
        EXPECT_EQ(c.read(*profile), c.storedValue);
    }
}

// Credits, experience and login are written through to the store by their setters, while slots and
// unit change only in memory. The restart at the end makes the difference visible.
TEST_F(ActionProfileTest, SettersStoreCreditsExperienceAndLoginButNotSlotsOrUnit) {
    StartProfile();
    profile->SetCredits(5);
    profile->SetExpa(70);
    // Adds to the 70 set just before, so the store must hold 100.
    profile->AddExpa(30);
    profile->SetLogin("Rowan");
    profile->SetSlots(4);
    profile->SetUnitID(3);

    EXPECT_EQ(Store().GetInt("_Credits", -1), 5);
    EXPECT_EQ(Store().GetInt("_Experience", -1), 100);
    EXPECT_EQ(Store().GetString("_Login"), "Rowan");
    EXPECT_FALSE(Store().HasKey("_Slots"));
    EXPECT_FALSE(Store().HasKey("_Unit"));
    EXPECT_EQ(profile->Slots(), 4);
    EXPECT_EQ(profile->UnitID(), 3);

    // The stored three come back, whereas slots and unit fall back to their defaults 1 and 0,
    // although 4 and 3 were set in the last run.
    Restart();
    EXPECT_EQ(profile->Credits(), 5);
    EXPECT_EQ(profile->Expa(), 100);
    EXPECT_EQ(profile->Login(), "Rowan");
    EXPECT_EQ(profile->Slots(), 1);
    EXPECT_EQ(profile->UnitID(), 0);
}

// No read comes before the add. With 10 stored, adding 5 must give 15; starting from the default
// 1000000 would give 1000005, and starting from zero would give 5.
TEST_F(ActionProfileTest, AddExpaReadsTheStoredValueFirst) {
    Store().SetInt("_Experience", 10);
    StartProfile();
    profile->AddExpa(5);
    EXPECT_EQ(profile->Expa(), 15);
    EXPECT_EQ(Store().GetInt("_Experience"), 15);
}

// A sum beyond the 32-bit range stops at its end instead of wrapping, both in memory and in the
// store.
TEST_F(ActionProfileTest, AddExpaIsHeldAtTheEndsOfItsRange) {
    constexpr int32_t intMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t intMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t stored;
        int32_t delta;
        int32_t expected;
    };
    // The first three rows pass an end of the range: intMax - 10 plus 100 would be 90 too high and
    // stays at intMax. The fourth lands exactly on intMax, and the last, -20 + 30 = 10, crosses
    // zero with no limit involved.
    for (const Case& c : {Case{intMax - 10, 100, intMax}, Case{intMax, intMax, intMax}, Case{intMin + 5, -100, intMin},
                          Case{intMax - 10, 10, intMax}, Case{-20, 30, 10}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.delta);
        // Stored before the restart, so that the new profile reads this number and not the one
        // left in memory by the previous row.
        Store().SetInt("_Experience", c.stored);
        Restart();
        profile->AddExpa(c.delta);
        EXPECT_EQ(profile->Expa(), c.expected);
        EXPECT_EQ(Store().GetInt("_Experience"), c.expected);
    }
}

// The store is wiped only when both versions are known, neither is empty, and they differ. An
// older build counts as different too, since the check is for inequality and not for order. A wipe
// also writes the new version, and a missing or empty build version leaves the stored one alone.
TEST_F(ActionProfileTest, VersionCheckClearsTheStoredSettingsOnlyOnARealVersionChange) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // nullopt: no "_Version" key
        std::optional<std::string> build;   // nullopt: no development-info service
        bool wiped;
        std::string versionAfter;  // "<none>": no key
        const char* logged;        // a line expected in the log, or nullptr
        LogLevel level;
    };
    const std::vector<Case> cases = {
        {"first start", std::nullopt, "1.2", false, "1.2", nullptr, LogLevel::Info},
        {"stored version empty", "", "1.2", false, "1.2", nullptr, LogLevel::Info},
        {"same version", "1.2", "1.2", false, "1.2", nullptr, LogLevel::Info},
        {"new version", "1.2", "1.3", true, "1.3", "New version '1.3' is not equal old '1.2'!", LogLevel::Error},
        {"older build", "1.3", "1.2", true, "1.2", "New version '1.2' is not equal old '1.3'!", LogLevel::Error},
        {"empty build version", "1.2", "", false, "1.2", "the build version is empty", LogLevel::Warning},
        {"no development-info service", "1.2", std::nullopt, false, "1.2", "no development-info service",
         LogLevel::Warning},
        {"no version anywhere", std::nullopt, std::nullopt, false, "<none>", "no development-info service",
         LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken apart by hand instead of with Restart, because the check runs at the start: the
        // stored values and the info service must be in place before the profile is started.
        if (profile) world.DestroyImmediate(profile->Owner());
        profile = nullptr;
        Saves::ResetInstance();
        Store().DeleteAll();
        log.Clear();
        // The profile's own value and another part's option value.
        Store().SetInt("_Credits", 5);
        // A key the profile does not own shows that a version change empties the whole store and
        // not just the profile's values.
        Store().SetFloat("_ItemOption_3_OptionValue", 0.5f);
        if (c.stored) Store().SetString("_Version", *c.stored);
        // Left out when the row gives no build version, which is how the profile meets a missing
        // service.
        DevelopmentInfoService* info = c.build ? Create<DevelopmentInfoService>("Info", *c.build) : nullptr;

        StartProfile();

        EXPECT_EQ(Store().HasKey("_ItemOption_3_OptionValue"), !c.wiped);
        // After a wipe the credits are back at the default 1000000; otherwise the stored 5 is
        // still there.
        EXPECT_EQ(profile->Credits(), c.wiped ? 1000000 : 5);
        EXPECT_EQ(Store().HasKey("_Version") ? Store().GetString("_Version") : "<none>", c.versionAfter);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged, c.level)) << c.logged;
        }
        // Counts errors as well as looking for the text: a wipe logs exactly one, while an unknown
        // build version is only a warning.
        EXPECT_EQ(log.Count(LogLevel::Error), c.wiped ? 1u : 0u);
        // The service would otherwise outlive its row, and the rows without one would find it.
        if (info) world.DestroyImmediate(info->Owner());
    }
}

// The first start stores version 2.0 and the second finds the same one, because the info service
// stays in the world while only the profile is replaced. So nothing is wiped and the 5 remains.
TEST_F(ActionProfileTest, CreditsSurviveARestartWithTheSameBuild) {
    Create<DevelopmentInfoService>("Info", "2.0");
    StartProfile();
    profile->SetCredits(5);

    Restart();
    EXPECT_EQ(profile->Credits(), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A cheat sent by the console sets a value, announces the change once and acts only in a
// development build. Elsewhere it changes nothing and leaves a warning.
TEST_F(ActionProfileTest, ConsoleCheatsChangeCreditsAndExperienceInADevelopmentBuildOnly) {
    struct Case {
        const char* name;
        bool development;
        Cheat cheat;
        float value;
        int32_t credits;
        int32_t expa;
        bool announced;
    };
    constexpr int32_t intMax = std::numeric_limits<int32_t>::max();
    // Floats are cut toward zero: 12.9 becomes 12, and -3.7 becomes -3 where rounding down would
    // give -4. 1e20 does not fit 32 bits and is held at intMax. In each row the value that is not
    // addressed keeps its default 1000000.
    const std::vector<Case> cases = {
        {"experience cut toward zero", true, Cheat::Expa, 12.9f, 1000000, 12, true},
        {"negative credits cut toward zero", true, Cheat::Credits, -3.7f, -3, 1000000, true},
        {"credits beyond the range held at its end", true, Cheat::Credits, 1e20f, intMax, 1000000, true},
        {"another cheat", true, Cheat::Slomo, 5.0f, 1000000, 1000000, false},
        {"release build", false, Cheat::Credits, 50.0f, 1000000, 1000000, false},
        {"release build, experience", false, Cheat::Expa, 50.0f, 1000000, 1000000, false},
    };
    auto* console = Create<TestService>("Console", Qorv::StaticType::Console);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the restart, so each row begins from the defaults and not from the
        // credits a previous row stored.
        Store().DeleteAll();
        Restart();
        BusWatcher watcher;
        profile->AddSubscriber(&watcher);
        // Switched after the start, which shows that the build kind is looked at when the cheat
        // arrives.
        SetDevelopmentBuild(c.development);

        // Goes through the console's own subscribers, so it reaches the profile only because the
        // start joined it to the console.
        console->Event(Qorv::Message::Cheat, {c.cheat, c.value, std::string("text")});

        EXPECT_EQ(profile->Credits(), c.credits);
        EXPECT_EQ(profile->Expa(), c.expa);
        EXPECT_EQ(watcher.Count(Qorv::Message::UpdateProfileInfo), c.announced ? 1u : 0u);
        if (!c.development) {
            EXPECT_TRUE(log.Contains("ignored outside a development build", LogLevel::Warning));
        }
        // The watcher ends with this pass of the loop while the profile lives on until the next
        // restart, so it must leave the subscriber list first.
        profile->RemoveSubscriber(&watcher);
    }
}

// Leaves the build kind as compiled, unlike the case above, so it fails if the tests are built
// without the define that turns the cheats on.
TEST_F(ActionProfileTest, TheTestBuildIsADevelopmentBuildWhereConsoleCheatsAct) {
    EXPECT_TRUE(IsDevelopmentBuildByDefault()) << "QORV_DEVELOPMENT_BUILD is not defined for the tests";
    EXPECT_TRUE(IsDevelopmentBuild());
    auto* console = Create<TestService>("Console", Qorv::StaticType::Console);
    StartProfile();

    console->Event(Qorv::Message::Cheat, {Cheat::Credits, 250.0f, std::string("")});

    EXPECT_EQ(profile->Credits(), 250);
    EXPECT_FALSE(log.Contains("ignored outside a development build", LogLevel::Warning));
}

// A slot is looked up in three steps: the memory of this run, then the store, then the entity
// database. What is found is remembered, and a default is also written to the store.
TEST_F(ActionProfileTest, WeaponOfASlotComesFromMemoryThenStoreThenEntityDatabase) {
    StartProfile();
    // No entity database: 0, written back under the slot's chain key.
    EXPECT_EQ(profile->GetWeaponIdInSlot(WeaponSlot::Secondary), 0);
    // The number in the key is the slot's: 2 for Secondary here, 1 for Primary and 7 for Helmet
    // below. The fallback -1 would show a missing key.
    EXPECT_EQ(Store().GetInt("_Weapon_2_Weapon", -1), 0);

    auto* entities = Create<EntitiesService>("Entities");
    // Secondary is not listed, and it is already known as 0 from the lookup above. The Helmet
    // default 8 is there to lose against the stored 77.
    entities->defaults = {{WeaponSlot::Primary, 42}, {WeaponSlot::Helmet, 8}};
    EXPECT_EQ(profile->GetWeaponIdInSlot(WeaponSlot::Primary), 42);
    EXPECT_EQ(Store().GetInt("_Weapon_1_Weapon", -1), 42);

    // A stored weapon wins over the database's default.
    Store().SetInt("_Weapon_7_Weapon", 77);
    // Head and Helmet share slot 7, so this lookup finds the stored 77 and the one through Helmet
    // below gets the same value from memory.
    EXPECT_EQ(profile->GetItemIdInSlot(CustomizeType::Head), 77);
    // Known this run: the stored value is not read again.
    Store().SetInt("_Weapon_7_Weapon", 5);
    EXPECT_EQ(profile->GetItemIdInSlot(CustomizeType::Helmet), 77);

    // The body parts keep their choice in the slot of the equipment worn there.
    profile->SetItemIdToSlot(CustomizeType::Body, 3);
    profile->SetItemIdToSlot(CustomizeType::Legs, 4);
    profile->SetItemIdToSlot(CustomizeType::Extra, 6);
    // Body goes to slot 10, Legs to 15 and Extra to 8. Changing this mapping would orphan the
    // choices already stored under these keys.
    EXPECT_EQ(Store().GetInt("_Weapon_10_Weapon", -1), 3);
    EXPECT_EQ(Store().GetInt("_Weapon_15_Weapon", -1), 4);
    EXPECT_EQ(Store().GetInt("_Weapon_8_Weapon", -1), 6);
    // Jacket is slot 10, so it returns the 3 that was set through Body.
    EXPECT_EQ(profile->GetWeaponIdInSlot(WeaponSlot::Jacket), 3);

    Restart();
    EXPECT_EQ(profile->GetWeaponIdInSlot(WeaponSlot::Primary), 42);
    // The database has no default for Pants and would answer -1, so the 4 can only come from the
    // store.
    EXPECT_EQ(profile->GetWeaponIdInSlot(WeaponSlot::Pants), 4);
}

// ItemUsed searches only the slots already in memory. It does not read the store, so an item
// stored but not yet looked up counts as unused.
TEST_F(ActionProfileTest, ItemUsedLooksAtTheSlotsKnownThisRun) {
    StartProfile();
    Store().SetInt("_Weapon_1_Weapon", 9);
    EXPECT_FALSE(profile->ItemUsed(9));
    // Slots not looked up yet do not count as holding item 0.
    EXPECT_FALSE(profile->ItemUsed(0));

    // This lookup brings the stored 9 into memory, and from then on ItemUsed finds it.
    EXPECT_EQ(profile->GetWeaponIdInSlot(WeaponSlot::Primary), 9);
    profile->SetWeaponToSlot(WeaponSlot::Grenade, 12);
    EXPECT_TRUE(profile->ItemUsed(9));
    EXPECT_TRUE(profile->ItemUsed(12));
    EXPECT_FALSE(profile->ItemUsed(13));
}

// Both messages put a weapon into a slot, but only the one about a weapon taken from the stack is
// answered. An answer to WeaponChase would show up in the watcher's list.
TEST_F(ActionProfileTest, WeaponMessagesStoreTheSlotAndAnswer) {
    StartProfile();
    BusWatcher watcher;
    profile->AddSubscriber(&watcher);

    profile->Reaction(Qorv::Message::WeaponChase, {WeaponSlot::Secondary, 9});
    EXPECT_EQ(Store().GetInt("_Weapon_2_Weapon", -1), 9);
    EXPECT_TRUE(watcher.received.empty());

    // Carries the slot, the chosen item and a list of items; the slot and the chosen item come
    // back in the answer.
    profile->Reaction(Qorv::Message::StackWeaponTaken, {WeaponSlot::Primary, 3, std::vector<int32_t>{3, 4}});
    EXPECT_EQ(profile->GetWeaponIdInSlot(WeaponSlot::Primary), 3);
    EXPECT_EQ(Store().GetInt("_Weapon_1_Weapon", -1), 3);
    // Stops the case here if the answer is missing, since the next line reads the first received
    // entry.
    ASSERT_EQ(watcher.Messages(), std::vector<Qorv::Message>{Qorv::Message::ProfileWeaponChase});
    const MessageParameters& answer = watcher.received[0].parameters;
    EXPECT_EQ(ExtensionMethods::Get<WeaponSlot>(answer, 0), WeaponSlot::Primary);
    // Index 0 again, because the index counts only the parameters of the requested type.
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(answer, 0), 3);
    EXPECT_TRUE(log.Contains("ActionProfile: reaction on StackWeaponTaken; parameters: \n[0]Primary", LogLevel::Info));
    profile->RemoveSubscriber(&watcher);
}

// Choosing a unit changes memory alone, while a sign-in drops that choice, reads the stored unit
// and announces it.
TEST_F(ActionProfileTest, UnitChoiceIsKeptForTheRunAndSignInRereadsTheStoredUnit) {
    StartProfile();
    BusWatcher watcher;
    profile->AddSubscriber(&watcher);

    profile->Reaction(Qorv::Message::ZindleChase, {4});
    EXPECT_EQ(profile->UnitID(), 4);
    EXPECT_FALSE(Store().HasKey("_Unit"));

    Store().SetInt("_Unit", 2);
    profile->Reaction(Qorv::Message::SignIn, {});
    EXPECT_EQ(profile->UnitID(), 2);
    // Only the sign-in is announced: the choice of unit 4 above sent nothing to the watcher.
    ASSERT_EQ(watcher.Messages(), std::vector<Qorv::Message>{Qorv::Message::ZindleChase});
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(watcher.received[0].parameters, 0), 2);
    profile->RemoveSubscriber(&watcher);
}

// With the stack flag on, the first stack item becomes the primary weapon, and -1 takes its place
// when the stack is empty or its service is absent. With the flag off the slot is not touched.
TEST_F(ActionProfileTest, BattleStartTakesThePrimaryWeaponFromTheStack) {
    struct Case {
        const char* name;
        bool stackFlag;
        std::optional<std::vector<int32_t>> stack;  // nullopt: no stack service
        std::optional<int32_t> primary;             // nullopt: Primary untouched
    };
    const std::vector<Case> cases = {
        {"first item of the stack", true, std::vector<int32_t>{11, 12}, 11},
        {"empty stack", true, std::vector<int32_t>{}, -1},
        {"no stack service", true, std::nullopt, -1},
        {"stack flag off", false, std::vector<int32_t>{11}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().DeleteAll();
        Restart();
        // Restart starts the profile with the flag on, so the row's own value has to be set
        // afterwards.
        profile->stack = c.stackFlag;
        StackService* stackService = nullptr;
        if (c.stack) {
            // Created after the profile has started, so the stack must be looked up when the
            // battle begins.
            stackService = Create<StackService>("Stack");
            for (int32_t id : *c.stack) stackService->items.emplace_back(id);
        }

        profile->Reaction(Qorv::Message::ToBattle, {});

        if (c.primary) {
            // The fallback -99 tells a missing key from a stored -1.
            EXPECT_EQ(Store().GetInt("_Weapon_1_Weapon", -99), *c.primary);
            // Holds for -1 as well: the slot is then known and its content is -1.
            EXPECT_TRUE(profile->ItemUsed(*c.primary));
        } else {
            EXPECT_FALSE(Store().HasKey("_Weapon_1_Weapon"));
            EXPECT_FALSE(profile->ItemUsed(11));
        }
        // Must be gone before the next row, which may expect no stack service.
        if (stackService) world.DestroyImmediate(stackService->Owner());
    }
}

// Sends one WeaponChase message per slot, all in the frame after the routine starts.
TEST_F(ActionProfileTest, SendAllSlotsAnnouncesEverySlotInOrderOneFrameLater) {
    StartProfile();
    auto* stackService = Create<StackService>("Stack");
    stackService->items = {StackItem(21), StackItem(22)};
    Store().SetInt("_Weapon_2_Weapon", 5);
    BusWatcher watcher;
    profile->AddSubscriber(&watcher);

    // Starting the routine sends nothing yet; the messages come with the next step.
    profile->StartRoutine(profile->SendAllSlots());
    EXPECT_TRUE(watcher.received.empty());
    Step();

    // The expected order is part of the contract: the weapon slots come first, then the equipment
    // from Bags to Vest.
    const std::vector<WeaponSlot> order = {WeaponSlot::Primary, WeaponSlot::Secondary, WeaponSlot::Turret,
                                           WeaponSlot::Grenade, WeaponSlot::Bags,      WeaponSlot::Boots,
                                           WeaponSlot::Glasses, WeaponSlot::Gloves,    WeaponSlot::Helmet,
                                           WeaponSlot::Jacket,  WeaponSlot::Neck,      WeaponSlot::Pants,
                                           WeaponSlot::Vest};
    // Compared before the loop, because the loop indexes the received list by the expected order.
    ASSERT_EQ(watcher.received.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(watcher.received[i].message, Qorv::Message::WeaponChase);
        EXPECT_EQ(ExtensionMethods::Get<WeaponSlot>(watcher.received[i].parameters, 0), order[i]) << i;
    }
    // The first three slots show three sources: Primary takes the stack's first item 21, Secondary
    // the stored 5, and Turret gets 0 because nothing is stored and there is no entity database.
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(watcher.received[0].parameters, 0), 21);
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(watcher.received[1].parameters, 0), 5);
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(watcher.received[2].parameters, 0), 0);
    profile->RemoveSubscriber(&watcher);
}

// With the flag off a change logs no error. With it on, each set is logged at error level with the
// slot's name, its colour and the item.
TEST_F(ActionProfileTest, DebugFlagLogsEveryWeaponChangeInTheSlotsColour) {
    StartProfile();
    profile->SetWeaponToSlot(WeaponSlot::Primary, 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    profile->debug = true;
    // Sets the value the slot already holds and still expects a line, so the log follows the calls
    // and not real differences.
    profile->SetWeaponToSlot(WeaponSlot::Primary, 5);
    profile->SetWeaponToSlot(WeaponSlot::Pants, 2);
    EXPECT_TRUE(log.Contains("SetWeaponToSlot <color=#FFFFFF>'Primary'</color> as 5", LogLevel::Error));
    EXPECT_TRUE(log.Contains("SetWeaponToSlot <color=#BFBF3F>'Pants'</color> as 2", LogLevel::Error));
}

// Registration happens at creation, subscriptions at the first frame, and destruction undoes both.
// Services looked up between creation and start therefore find a profile that does not hear the
// console yet.
TEST_F(ActionProfileTest, RegistersAtCreationJoinsConsoleAndUIAtStartAndLeavesOnDestroy) {
    auto* console = Create<TestService>("Console", Qorv::StaticType::Console);
    auto* ui = Create<TestService>("UI", Qorv::StaticType::UI);
    profile = Create<Profile>("ActionProfile");

    EXPECT_EQ(StaticContainer::Get(Qorv::StaticType::Profile), static_cast<IStatic*>(profile));
    EXPECT_NE(ExtensionsBase::Instance<IProfile>(Qorv::StaticType::Profile), nullptr);
    EXPECT_TRUE(profile->Owner()->SurvivesSceneLoad());
    EXPECT_EQ(profile->Description(), "[Profile] ActionProfile");
    EXPECT_TRUE(console->Subscribers().empty());

    Step();
    // The link with the console goes one way, and the one with the UI goes both ways: the profile
    // hears both services, but only the UI hears the profile.
    EXPECT_EQ(console->Subscribers(), std::vector<ISubscriber*>{profile});
    EXPECT_EQ(ui->Subscribers(), std::vector<ISubscriber*>{profile});
    EXPECT_EQ(profile->Subscribers(), std::vector<ISubscriber*>{ui});
    // Events reach the UI service, which passes them on.
    profile->Event(Qorv::Message::UpdateProfileInfo, {});
    ASSERT_EQ(ui->received.size(), 1u);
    EXPECT_EQ(ui->received[0].message, Qorv::Message::UpdateProfileInfo);

    world.DestroyImmediate(profile->Owner());
    profile = nullptr;
    // A destroyed profile must leave the registry and both subscriber lists, or later messages
    // would go to a dead object.
    EXPECT_EQ(StaticContainer::Get(Qorv::StaticType::Profile), nullptr);
    EXPECT_TRUE(console->Subscribers().empty());
    EXPECT_TRUE(ui->Subscribers().empty());

    // An earlier profile going leaves the entry of the one that replaced it.
    auto* earlier = Create<Profile>("Earlier");
    // Registering the second profile replaces the first in the same entry. Destroying the first
    // may therefore clear the entry only if it still points to itself, which the next check
    // proves.
    auto* later = Create<Profile>("Later");
    world.DestroyImmediate(earlier->Owner());
    EXPECT_EQ(StaticContainer::Get(Qorv::StaticType::Profile), static_cast<IStatic*>(later));
    world.DestroyImmediate(later->Owner());
    EXPECT_EQ(StaticContainer::Get(Qorv::StaticType::Profile), nullptr);
}

} // namespace
