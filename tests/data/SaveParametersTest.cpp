/*
 * Checks how save parameters build their keys, reach the settings store and share values through
 * the Saves registry. A parameter may be a chain: the keys and values of its elements form the
 * setting's name, except for the last value, which is what gets stored. Get, Set, Load and Save
 * work through the registry, where the first parameter registered under a key answers for it from
 * then on. The store, the registry and the editor flag are global, so each case sets all three up
 * afresh and puts the old store back afterwards.
 */
#include "data/profile/PrefsSaves.h"
#include "data/profile/SaveFloat.h"
#include "data/profile/SaveInt.h"
#include "data/profile/SaveParameterExtensions.h"
#include "data/profile/SaveString.h"
#include "data/profile/Saves.h"
#include "engine/IRandomSource.h"
#include "engine/ISettingsStore.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Random.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Every case starts on a fresh device: empty stored settings, an empty registry, outside the editor.
class SaveParametersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taking the current store out hands its ownership to the fixture, which keeps it until
        // TearDown gives it back.
        previous = Engine::Settings::SetCurrent(nullptr);
        Saves::ResetInstance();
        SetRunsInEditor(false);
    }
    void TearDown() override {
        SetRunsInEditor(false);
        // The registry is emptied before the old store returns, so that no parameter of this case
        // is still registered when that store is current again.
        Saves::ResetInstance();
        Engine::Settings::SetCurrent(std::move(previous));
    }
    static Engine::ISettingsStore& Store() { return Engine::Settings::Current(); }

    std::unique_ptr<Engine::ISettingsStore> previous;
};

// Each part is handed to the head, and SetDepth adds it at the end of the chain instead of
// replacing what is there. Three parts therefore become a chain three deep. The list must not be
// empty, as the head is taken from it.
std::shared_ptr<SaveParameter> Chain(std::vector<std::shared_ptr<SaveParameter>> parts) {
    for (size_t i = 1; i < parts.size(); ++i) parts[0]->SetDepth(parts[i]);
    return parts[0];
}

// The option id ends up in the key and the value is what gets stored, so two chains with the same
// id share one setting whatever their values.
std::shared_ptr<SaveParameter> OptionChain(float optionId, float value) {
    return Chain({std::make_shared<SaveFloat>(SaveKey::ItemOption, optionId),
                  std::make_shared<SaveFloat>(SaveKey::OptionValue, value)});
}

// Holds a maker instead of a finished parameter, because a key is fixed once it has been computed.
// The device half and the editor half each need a new chain.
struct KeyCase {
    const char* name;
    std::function<std::shared_ptr<SaveParameter>()> make;
    const char* device;
};

} // namespace

// The last value never shows in a key: Credits with 5 is "_Credits", and Weapon 1 followed by
// Weapon 42 is "_Weapon_1_Weapon". Whole floats are written without a fraction, so 3.0 becomes
// "3".
TEST_F(SaveParametersTest, KeyStringsOnADeviceAndInTheEditor) {
    const std::vector<KeyCase> cases = {
        {"single", [] { return std::make_shared<SaveInt>(SaveKey::Credits, 5); }, "_Credits"},
        {"weapon of slot 1",
         [] { return Chain({std::make_shared<SaveInt>(SaveKey::Weapon, 1), std::make_shared<SaveInt>(SaveKey::Weapon, 42)}); },
         "_Weapon_1_Weapon"},
        {"option 3", [] { return OptionChain(3.0f, 0.5f); }, "_ItemOption_3_OptionValue"},
        // A fractional id is written with "." whatever the device's locale.
        {"fractional id", [] { return OptionChain(2.5f, 1.0f); }, "_ItemOption_2.5_OptionValue"},
        {"text head",
         [] { return Chain({std::make_shared<SaveString>(SaveKey::ItemShop, "gun"), std::make_shared<SaveInt>(SaveKey::Status, 1)}); },
         "_ItemShop_gun_Status"},
        {"three deep",
         [] {
             return Chain({std::make_shared<SaveInt>(SaveKey::Unit, 7), std::make_shared<SaveInt>(SaveKey::Weapon, 1),
                           std::make_shared<SaveInt>(SaveKey::Slot, 2)});
         },
         "_Unit_7_Weapon_1_Slot"},
        {"negative value",
         [] { return Chain({std::make_shared<SaveInt>(SaveKey::Slot, -1), std::make_shared<SaveInt>(SaveKey::Weapon, 0)}); },
         "_Slot_-1_Weapon"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round left the editor flag on, so it is switched off again before the
        // device key is computed.
        SetRunsInEditor(false);
        EXPECT_EQ(c.make()->KeyString(), c.device);
        SetRunsInEditor(true);
        // The editor prefix comes before the key rule's own leading "_".
        EXPECT_EQ(c.make()->KeyString(), std::string("ED_") + c.device);
    }
}

// KeyString keeps its first result even when a value or the editor flag changes later, so a
// parameter goes on using one setting. FullKey is built anew each time and has neither the leading
// "_" nor the editor prefix.
TEST_F(SaveParametersTest, KeyIsFixedAtItsFirstComputation) {
    auto head = std::make_shared<SaveInt>(SaveKey::Weapon, 1);
    head->SetDepth(std::make_shared<SaveInt>(SaveKey::Weapon, 42));
    ASSERT_EQ(head->KeyString(), "_Weapon_1_Weapon");

    // Set changes the head's own value, which is part of the key. The stored value, 42, belongs to
    // the last element and stays.
    head->Set(SaveValue(int32_t{2}));
    SetRunsInEditor(true);
    EXPECT_EQ(head->KeyString(), "_Weapon_1_Weapon");
    EXPECT_EQ(head->FullKey(), "Weapon_2_Weapon");

    head->Save();
    // The fallback of -1 differs from the expected value, so a missing setting cannot pass for a
    // stored one.
    EXPECT_EQ(Store().GetInt("_Weapon_1_Weapon", -1), 42);
    EXPECT_FALSE(Store().HasKey("_Weapon_2_Weapon"));
    EXPECT_FALSE(Store().HasKey("ED__Weapon_2_Weapon"));
}

// A Get for an unknown key registers a parameter holding the default. The later default of 5 is
// ignored because 1000000 is already registered, until Set replaces it with 7.
TEST_F(SaveParametersTest, RegisteredValueOutlivesLaterDefaults) {
    EXPECT_EQ(Saves::Get(SaveKey::Credits, 1000000), 1000000);
    EXPECT_TRUE(Saves::Instance().Contains("_Credits"));
    // Nothing was stored by the read, yet the registered value is the default from now on.
    EXPECT_FALSE(Store().HasKey("_Credits"));
    EXPECT_EQ(Saves::Get(SaveKey::Credits, 5), 1000000);

    Saves::Set(SaveKey::Credits, 7);
    // Written at once, as an integer setting.
    EXPECT_EQ(Store().GetInt("_Credits", -1), 7);
    EXPECT_EQ(Saves::Get(SaveKey::Credits, 1000000), 7);
}

// The type of the default chooses the kind of setting that is read: integer, float or text.
TEST_F(SaveParametersTest, StoredValuesWinOverDefaults) {
    Store().SetInt("_Victories", 12);
    Store().SetFloat("_Experience", 2.5f);
    Store().SetString("_Login", "pilot");
    EXPECT_EQ(Saves::Get(SaveKey::Victories, 0), 12);
    EXPECT_EQ(Saves::Get(SaveKey::Experience, 0.0f), 2.5f);
    EXPECT_EQ(Saves::Get(SaveKey::Login, std::string("guest")), "pilot");

    // A value changed behind the registry's back is read again at every Get.
    Store().SetInt("_Victories", 13);
    EXPECT_EQ(Saves::Get(SaveKey::Victories, 0), 13);
}

TEST_F(SaveParametersTest, FloatChainAndLoadWithDefault) {
    auto written = OptionChain(3.0f, 0.5f);
    Saves::Set(written);
    EXPECT_EQ(Store().GetFloat("_ItemOption_3_OptionValue", -1.0f), 0.5f);

    // Both the registry and the store are emptied. Otherwise the parameter registered by the
    // write, or its stored value, would answer for the new chain.
    Saves::ResetInstance();
    Store().DeleteAll();
    auto read = OptionChain(3.0f, 0.5f);
    // With nothing stored, Get falls back on the chain's own 0.5. Load with a default then puts
    // 0.25 in its place, and a stored 0.75 wins over both.
    EXPECT_EQ(std::get<float>(Saves::Get(read)), 0.5f);
    EXPECT_EQ(read->Load(0.25f), 0.25f);
    // The default went into the registered parameter's last element.
    EXPECT_EQ(std::get<float>(read->Value()), 0.25f);

    Store().SetFloat("_ItemOption_3_OptionValue", 0.75f);
    EXPECT_EQ(read->Load(0.25f), 0.75f);
}

TEST_F(SaveParametersTest, SetCopiesIntoTheRegisteredParameter) {
    auto first = OptionChain(4.0f, 0.1f);
    // Load registers the first chain under its key. The second chain has the same key, so its Save
    // copies 0.9 into the first one and writes that; the second never enters the registry.
    EXPECT_EQ(std::get<float>(first->Load()), 0.1f);

    auto second = OptionChain(4.0f, 0.9f);
    second->Save();
    std::shared_ptr<SaveParameter> registered;
    ASSERT_TRUE(Saves::Instance().TryGetValue("_ItemOption_4_OptionValue", registered));
    EXPECT_EQ(registered, first);
    EXPECT_EQ(std::get<float>(first->Value()), 0.9f);
    EXPECT_EQ(Store().GetFloat("_ItemOption_4_OptionValue"), 0.9f);
}

// Registration order matters twice: lookups return the first parameter of a key, but saving walks
// the whole list, so the last duplicate decides what is stored. Here 3 is written first and then
// 99.
TEST_F(SaveParametersTest, RegistryListsAndReloadsEveryParameter) {
    std::shared_ptr<SaveParameter> none;
    EXPECT_FALSE(Saves::Instance().TryGetValue("_Credits", none));
    EXPECT_EQ(none, nullptr);

    auto credits = std::make_shared<SaveInt>(SaveKey::Credits, 3);
    auto login = std::make_shared<SaveString>(SaveKey::Login, "pilot");
    Saves::Instance().AddParameter(credits);
    Saves::Instance().AddParameter(login);
    // Duplicates are appended, but the first registration answers lookups.
    Saves::Instance().AddParameter(std::make_shared<SaveInt>(SaveKey::Credits, 99));
    std::shared_ptr<SaveParameter> found;
    ASSERT_TRUE(Saves::Instance().TryGetValue("_Credits", found));
    EXPECT_EQ(found, credits);

    Saves::Instance().Save();
    EXPECT_EQ(Store().GetInt("_Credits", -1), 99); // the duplicate writes last
    EXPECT_EQ(Store().GetString("_Login"), "pilot");

    Store().SetInt("_Credits", 50);
    Store().SetString("_Login", "ace");
    // Loading refreshes the registered objects themselves, so pointers held outside, such as these
    // two, see the new values.
    Saves::Instance().Load();
    EXPECT_EQ(std::get<int32_t>(credits->Value()), 50);
    EXPECT_EQ(std::get<std::string>(login->Value()), "ace");
}

TEST_F(SaveParametersTest, ShortcutsOfExtensionMethods) {
    EXPECT_EQ(ExtensionMethods::Get(SaveKey::Skin, 2), 2);
    ExtensionMethods::Set(SaveKey::Skin, 4);
    EXPECT_EQ(ExtensionMethods::Get(SaveKey::Skin, 2), 4);
    ExtensionMethods::Set(SaveKey::Version, std::string("1.2.0"));
    EXPECT_EQ(Store().GetString("_Version"), "1.2.0");
    EXPECT_EQ(ExtensionMethods::Get(SaveKey::Version, std::string()), "1.2.0");
    ExtensionMethods::Set(SaveKey::Experience, 0.5f);
    EXPECT_EQ(ExtensionMethods::Get(SaveKey::Experience, 0.0f), 0.5f);
}

TEST_F(SaveParametersTest, ToStringShowsIdKeyAndValue) {
    // Returns a fixed number for the id. The float overload is there only because the interface
    // requires it.
    struct Fixed : Engine::IRandomSource {
        int Range(int, int) override { return 1234; }
        float Range(float min, float) override { return min; }
    } fixed;
    Engine::IRandomSource* before = Engine::Random::SetSource(&fixed);
    auto option = OptionChain(3.0f, 0.5f);
    EXPECT_EQ(option->ToString(), "1234 - _ItemOption_3_OptionValue: 0.5");
    // Puts the old source back before the second call, so an id drawn again would not come from
    // the fixed source. It must also happen before the local source goes out of scope.
    Engine::Random::SetSource(before);
    // The id is drawn once.
    EXPECT_EQ(option->ToString(), "1234 - _ItemOption_3_OptionValue: 0.5");
}

TEST_F(SaveParametersTest, BadUseIsLoggedNotFatal) {
    LogCapture log;

    // A key registered as an integer, asked for as a float: the default, and a line.
    Saves::Set(SaveKey::Battles, 3);
    // The kind was settled by the Set above. A float request gets its own default back and leaves
    // the stored integer alone.
    EXPECT_EQ(Saves::Get(SaveKey::Battles, 1.5f), 1.5f);
    EXPECT_TRUE(log.Contains("'Battles' holds a value of kind int, not float", LogLevel::Error));
    EXPECT_EQ(Store().GetInt("_Battles", -1), 3);

    // A mixed chain cannot store its float under an integer head.
    log.Clear();
    // The head decides the kind of the setting, here integer, but the value to store is the last
    // element's float. Save refuses instead of converting.
    auto mixed = Chain({std::make_shared<SaveInt>(SaveKey::Slots, 1), std::make_shared<SaveFloat>(SaveKey::Slot, 0.5f)});
    mixed->Save();
    EXPECT_FALSE(Store().HasKey("_Slots_1_Slot"));
    EXPECT_TRUE(log.Contains("is stored as kind int, its value is of kind float", LogLevel::Error));

    // A value of the wrong kind is refused by the parameter.
    log.Clear();
    auto credits = std::make_shared<SaveInt>(SaveKey::Credits, 8);
    credits->SetValue(SaveValue(std::string("many")));
    EXPECT_EQ(std::get<int32_t>(credits->Value()), 8);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    // A chain that would lead back into itself is refused; its key stays finite.
    log.Clear();
    auto head = std::make_shared<SaveInt>(SaveKey::Unit, 1);
    auto tail = std::make_shared<SaveInt>(SaveKey::Weapon, 2);
    head->SetDepth(tail);
    // Following this link would lead from the tail to the head again and the key would never end.
    // It is refused, as is the head's link to itself below, which makes the two errors counted.
    tail->SetDepth(head);
    head->SetDepth(head);
    EXPECT_EQ(head->FullKey(), "Unit_1_Weapon");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    // A parameter that is not shared cannot be registered: it says so and stores nothing.
    log.Clear();
    // An object on the stack has no shared owner that the registry could hold. Save and Load each
    // log one error, and Load hands back the default it was given.
    SaveInt local(SaveKey::Status, 1);
    local.Save();
    EXPECT_EQ(local.Load(5), 5);
    EXPECT_FALSE(Store().HasKey("_Status"));
    EXPECT_FALSE(Saves::Instance().Contains("_Status"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}
