/*
 * Builds the data side of the rifle-duel edition for tests: file settings, designer container and
 * profile, in that order, with the asset root pointed at the test assets. The root is shared by
 * the process, so the constructor saves it and the destructor puts it back. Tests then reach the
 * player's rifles through Weapons and Record, which make the records on first use.
 */
#include "tests/editions/minor/kestrum/KestrumFixture.h"

#include "action/ActionComponents.h"
#include "core/files/FileSettings.h"
#include "core/files/Files.h"
#include "editions/minor/kestrum/KestrumComponents.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/render/RenderComponents.h"
#include "tests/support/SourceDir.h"

namespace QorvKestrumTest {

namespace {

// The second rifle is the default, so a test can tell "the default" from "the first". The third
// has another weapon class, which gives it another place in the hangar.
const char* const Rifles = R"({"items": [
    {"id": "weapons.long", "type": 201, "name": "rifle_long", "template": "Long", "weaponSlot": 1, "weaponClass": 1},
    {"id": "weapons.short", "type": 201, "name": "rifle_short", "template": "Short", "weaponSlot": 1,
     "weaponClass": 1, "defaultState": true},
    {"id": "weapons.marksman", "type": 201, "name": "rifle_marksman", "template": "Marksman", "weaponSlot": 1,
     "weaponClass": 3}]})";

} // namespace

// The old root is read in the initializer list, before the body replaces it.
KestrumFixture::KestrumFixture() : previousRoot(Engine::Assets::Root()) {
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/editions/minor/kestrum/assets");
    Qorv::RegisterActionComponents();
    Engine::RegisterRenderComponents();
    Qorv::KESTRUM::RegisterKestrumComponents();
    auto* files = Create<Qorv::Files>("Storage");
    // The first entry spells out std::pair so that the list's type can be deduced; the others
    // follow it.
    for (auto [path, type] : {std::pair{"players/resources.json", Qorv::ReferenceType::Resources},
                              {"players/strings.json", Qorv::ReferenceType::Strings},
                              {"players/bools.json", Qorv::ReferenceType::Bools},
                              {"players/longs.json", Qorv::ReferenceType::Longs},
                              {"players/weapons.json", Qorv::ReferenceType::Weapons}}) {
        Qorv::FileSettings entry;
        entry.path = path;
        entry.referenceType = type;
        files->settings.push_back(entry);
    }
    container = Create<Qorv::KESTRUM::ReferencesContainerKestrum>("Container");
    container->ranks = std::make_shared<Qorv::ReferenceRanks>();
    container->scenes = std::make_shared<Qorv::ReferenceScenes>();
    // Needs the container, which was created just above.
    SetRifles(Rifles);
    profile = Create<Qorv::KESTRUM::ProfileKestrum>("Profile");
}

KestrumFixture::~KestrumFixture() { Engine::Assets::SetRoot(previousRoot); }

// Replaces the whole collection. Call it before the first use of Weapons, since records made
// earlier belong to the previous rifles.
void KestrumFixture::SetRifles(const std::string& json) {
    container->weapons = std::make_shared<Qorv::ReferenceWeapons>();
    std::optional<Engine::Value> parsed = Engine::Json::Parse(json);
    ASSERT_TRUE(parsed && parsed->AsDict()) << json;
    EXPECT_EQ(Engine::ReadFields(*container->weapons, *parsed->AsDict()), 0u) << json;
}

Qorv::KESTRUM::DataWeapons& KestrumFixture::Weapons() {
    Qorv::KESTRUM::DataWeapons& weapons = profile->Weapons();
    // Filled only when empty, so records that a test has changed or loaded are kept.
    if (weapons.Items().empty()) weapons.Init();
    return weapons;
}

Qorv::KESTRUM::DataWeapon* KestrumFixture::Record(const std::string& referenceId) {
    return Weapons().GetItem<Qorv::KESTRUM::DataWeapon>(referenceId);
}

} // namespace QorvKestrumTest
