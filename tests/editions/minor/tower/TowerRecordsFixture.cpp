/*
 * Fills a designer container from the test's own JSON, then steps a world until the profile
 * created beside it reports that it has loaded.
 */
#include "tests/editions/minor/tower/TowerRecordsFixture.h"

#include "engine/Fields.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"

#include <optional>

namespace QorvTowerTest {

Engine::ValueDict Json(std::string_view text) {
    std::optional<Engine::Value> parsed = Engine::Json::Parse(text);
    EXPECT_TRUE(parsed && parsed->IsDict()) << text;
    if (!parsed || !parsed->AsDict()) return {};
    return *parsed->AsDict();
}

void TowerRecords::Start(std::string_view designer) {
    container = world.CreateObject("Container")->AddComponent<Qorv::ReferencesContainerZindle>();
    EXPECT_EQ(Engine::ReadFields(*container, Json(designer)), 0u);
    container->LoadFiles();
    profile = world.CreateObject("Profile")->AddComponent<Qorv::ProfileZindle>();
    // At most 30 frames, half a second of world time, so a profile that never loads fails the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 30 && !profile->IsLoaded(); ++i) Step();
    ASSERT_TRUE(profile->IsLoaded());
}

void TowerRecords::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
}

} // namespace QorvTowerTest
