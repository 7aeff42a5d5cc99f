/*
 * Checks language codes in both directions, the mapping of locale names to languages, and a
 * wall-clock time that holds still within a frame. The language tests run over tables; one of them
 * replaces the device language and has to put it back. The clock tests share a hand-driven clock,
 * and what they check is the order of moving the clock, stepping the world and reading the time.
 */
#include "core/program/CurrentTime.h"
#include "core/text/SystemLanguage.h"
#include "core/text/DeviceLanguage.h"
#include "engine/ManualClock.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::EnumNames;

TEST(LanguageCodes, CodesAndNamesBothWays) {
    // The codes are the project's own: "ZN", "PT-EU" and "ES-EU" are not plain ISO language codes,
    // so a standard table cannot stand in for them.
    const std::vector<std::pair<SystemLanguage, std::string>> cases = {
        {SystemLanguage::English, "EN"},       {SystemLanguage::French, "FR"},
        {SystemLanguage::German, "DE"},        {SystemLanguage::Italian, "IT"},
        {SystemLanguage::Japanese, "JA"},      {SystemLanguage::Korean, "KO"},
        {SystemLanguage::Portuguese, "PT-EU"}, {SystemLanguage::Russian, "RU"},
        {SystemLanguage::Spanish, "ES-EU"},    {SystemLanguage::Thai, "TH"},
        {SystemLanguage::Turkish, "TR"},       {SystemLanguage::ChineseSimplified, "ZN"},
        // Languages without a code of their own go by their name in lower case.
        {SystemLanguage::Arabic, "arabic"},    {SystemLanguage::Afrikaans, "afrikaans"},
        {SystemLanguage::ChineseTraditional, "chinesetraditional"},
        {SystemLanguage::Unknown, "unknown"},
    };
    for (const auto& [language, code] : cases) {
        EXPECT_EQ(ExtensionsBase::ToSmall(language), code);
        EXPECT_EQ(ExtensionsBase::ToLanguage(code), language) << code;
    }
    // Every language survives the trip through its code.
    for (SystemLanguage language : EnumNames<SystemLanguage>::Values())
        EXPECT_EQ(ExtensionsBase::ToLanguage(ExtensionsBase::ToSmall(language)), language) << ToString(language);
}

TEST(LanguageCodes, ReadingCodesBack) {
    // Text that cannot be read gives 0, which is Afrikaans and not Unknown. Codes must match
    // exactly, names match in whatever case, and "10" is not taken as the number of English.
    const std::vector<std::pair<std::string, int>> cases = {
        {"EN", 10}, {"ZN", 40}, {"PT-EU", 28},
        // Codes are exact: "en" is neither a code nor a language name.
        {"en", 0}, {"pt-eu", 0}, {" EN", 0},
        {"Russian", 30}, {"RUSSIAN", 30}, {"russian", 30}, {"english", 10},
        {"", 0}, {"Klingon", 0}, {"10", 0},
    };
    for (const auto& [code, number] : cases)
        EXPECT_EQ(static_cast<int>(ExtensionsBase::ToLanguage(code)), number) << "'" << code << "'";
}

TEST(LanguageCodes, EnumNumbers) {
    // 43 values run from 0 to 42. ReadingCodesBack relies on these numbers, so a language inserted
    // in the middle would shift them.
    EXPECT_EQ(EnumNames<SystemLanguage>::Count(), 43u);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Arabic), 1);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Thai), 36);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}

TEST(DeviceLanguageTest, LocaleNamesOfTheEnvironment) {
    // A locale name is language, then optionally _TERRITORY, .charset and @modifier. Charset and
    // modifier do not matter here, but the territory does for Chinese: CN gives Simplified and TW
    // Traditional. "C", "POSIX" and the empty name mean English, while "_US" has no language part
    // and gives Unknown.
    const std::vector<std::pair<std::string, SystemLanguage>> cases = {
        {"en_US.UTF-8", SystemLanguage::English},   {"de_DE", SystemLanguage::German},
        {"pt_BR.utf8", SystemLanguage::Portuguese}, {"ru_RU.UTF-8@euro", SystemLanguage::Russian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"sr_RS@latin", SystemLanguage::SerboCroatian}, {"nb_NO", SystemLanguage::Norwegian},
        {"fr", SystemLanguage::French},
        {"C", SystemLanguage::English}, {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English}, {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown}, {"_US", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DeviceLanguage::FromLocaleName(locale), language) << "'" << locale << "'";
}

TEST(DeviceLanguageTest, ReplacementAndBack) {
    // Depends on the machine running the test, so it is remembered and not compared with a fixed
    // language.
    const SystemLanguage fromSystem = DeviceLanguage::Get();
    DeviceLanguage::Set(SystemLanguage::Thai);
    EXPECT_EQ(DeviceLanguage::Get(), SystemLanguage::Thai);
    // An empty optional takes the replacement away, which also keeps it from reaching later tests.
    DeviceLanguage::Set(std::nullopt);
    EXPECT_EQ(DeviceLanguage::Get(), fromSystem);
}

namespace {

constexpr double kFrame = 1.0 / 60.0;

class FrameClock : public ::testing::Test {
protected:
    // The fraction .25 is exact in binary, and so are the sums below, which lets the tests compare
    // doubles with EXPECT_EQ.
    Engine::ManualClock clock{1'700'000'000.25};
};

} // namespace

TEST_F(FrameClock, OneValuePerFrameEvenWhileTheWallClockMoves) {
    Engine::World world;
    // The very first read, before any frame was stepped, is the real time.
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'700'000'000.25);
    // Moves the clock but not the frame, so both ways of reading the time keep the old stamp until
    // Step.
    clock.Advance(5.0);
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'700'000'000.25);
    EXPECT_EQ(ExtensionMethods::CurrentTime(), 1'700'000'000.25);

    world.Step(kFrame);
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'700'000'005.25);
    clock.Advance(3600.0);
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'700'000'005.25);
    world.Step(kFrame);
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'700'003'605.25);
}

TEST_F(FrameClock, KeepsGoingWhileGameTimeIsPaused) {
    Engine::World world;
    // Stops game time; the stamps still move by 10 per frame because they come from the clock. The
    // last Advance follows the last read and leaves no trace.
    world.SetTimeScale(0.0);
    std::vector<double> stamps;
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(kFrame);
        stamps.push_back(ExtensionsBase::CurrentTime());
        clock.Advance(10.0);
    }
    EXPECT_EQ(stamps, (std::vector<double>{1'700'000'000.25, 1'700'000'010.25, 1'700'000'020.25}));
}

TEST_F(FrameClock, ANewWorldDoesNotInheritTheOldWorldsStamp) {
    // Built twice in the same storage: the same address and the same frame numbers.
    std::optional<Engine::World> world;
    world.emplace();
    // A stamp remembered by world address and frame number alone would look current for the second
    // world and give the old time.
    const Engine::World* first = &*world;
    world->Step(kFrame);
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'700'000'000.25);

    world.reset();
    clock.Set(1'800'000'000.5);
    world.emplace();
    // Without the same address the test would prove nothing, so it stops here.
    ASSERT_EQ(&*world, first);
    world->Step(kFrame);
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'800'000'000.5);
}

TEST_F(FrameClock, WithoutAWorldEveryReadIsFresh) {
    // With no world there is no frame to hold a stamp, so the second read sees the 2 seconds at
    // once.
    ASSERT_EQ(Engine::World::Current(), nullptr);
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'700'000'000.25);
    clock.Advance(2.0);
    EXPECT_EQ(ExtensionsBase::CurrentTime(), 1'700'000'002.25);
}
