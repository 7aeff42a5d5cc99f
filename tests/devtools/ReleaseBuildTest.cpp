// What a release build has of the developer tools: no console to open, and a console command
// that reaches the profile anyway changes nothing. This file is built only without the
// development flag: the test tree builds the developer tools and their tests a second time that way
// (devtools_release_tests).

#if !defined(QORV_DEVELOPMENT_BUILD)

#include "tests/devtools/ConsoleFixture.h"

#include "core/types/Cheat.h"
#include "core/program/DevelopmentBuild.h"
#include "core/registry/ExtensionsBase.h"
#include "data/profile/Profile.h"
#include "data/profile/Saves.h"
#include "engine/ComponentRegistry.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

namespace DevtoolsTest {

// The layers under the developer tools were compiled once, with the development flag, for every
// test program; this program starts as a release build would, with the flag off.
namespace {
[[maybe_unused]] const bool startsAsReleaseBuild = (Qorv::SetDevelopmentBuild(false), true);
} // namespace

TEST_F(DevtoolsFixture, AReleaseBuildHasNoConsoleAndIgnoresConsoleCommands) {
    EXPECT_FALSE(Qorv::IsDevelopmentBuild());
    EXPECT_FALSE(Engine::ComponentRegistry::IsRegistered("RealtimeConsole"));
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("DevelopmentInfo"));
    // A scene that names the console still loads; it just has none.
    EXPECT_NE(Build(R"({"name": "Console", "components": [{"type": "RealtimeConsole"}]})"), nullptr);
    EXPECT_FALSE(Qorv::ExtensionsBase::Exists(Qorv::StaticType::Console));

    auto previous = Engine::Settings::SetCurrent(nullptr);
    Qorv::Saves::ResetInstance();
    // Something standing where the console would be, sending what the console would send.
    auto* sender = Create<QorvTest::TestService>("Console", Qorv::StaticType::Console);
    auto* profile = Create<Qorv::Profile>("ActionProfile");
    Step();
    const int32_t credits = profile->Credits();
    const int32_t expa = profile->Expa();
    sender->Event(Qorv::Message::Cheat, {Qorv::Cheat::Credits, 5000.0f, std::string()});
    sender->Event(Qorv::Message::Cheat, {Qorv::Cheat::Expa, 5000.0f, std::string()});
    EXPECT_EQ(profile->Credits(), credits);
    EXPECT_EQ(profile->Expa(), expa);
    world.Destroy(profile->Owner());
    Step();
    Qorv::Saves::ResetInstance();
    Engine::Settings::SetCurrent(std::move(previous));
}

} // namespace DevtoolsTest

#endif
