/*
 * Loads designer JSON through a real ReferencesContainerTessarks and checks both the log lines and
 * the record that results. Read writes the text below a temporary asset root, lists the file in
 * jsonFiles and calls LoadFiles, so one call leads from text to a filled container. The one ship
 * record carries a text level, an unknown key and a text number inside its price, and must still
 * load.
 */
#include "tests/core/CoreFixture.h"

#include "editions/idle_merge/ReferencesContainerTessarks.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace Qorv;
using Engine::LogLevel;

namespace {

// The edition's collections in designer JSON (units.json, permanentBonuses.json), read from a
// temporary asset folder.
class DesignerJsonFiles : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(assets.Path());
    }
    // The asset root is global to the program, so the earlier one returns before the fixture's
    // folder goes.
    void TearDown() override { Engine::Assets::SetRoot(previousAssets); }

    ReferencesContainerTessarks& Read(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // LoadFiles opens the file.
        std::ofstream(assets.Path() / path) << text;
        auto* container = Create<ReferencesContainerTessarks>("Container");
        container->jsonFiles = {path};
        container->LoadFiles();
        return *container;
    }

    Engine::TempDataFolder assets;
    std::filesystem::path previousAssets;
};

// A designer who mistypes a value or a key in a ship record learns which file, which record and
// which key, and a whole-number price is a price.
TEST_F(DesignerJsonFiles, ErrorsNameTheFileTheRecordAndTheKey) {
    ReferencesContainerTessarks& container = Read("tessarks/units.json", R"({"type": 101, "items": [
        {"id": "units.ship002", "type": 101, "level": "two", "lvl": 2,
         "price": {"priceType": "price.resource.geometryProgression", "resourceType": 1,
                   "resourceId": "resources.gold", "amount": 150, "q": "1.1"}}]})");
    // The closing bracket is left off because the line for the nested 'q' adds a further part
    // after the record.
    const std::string where = "(file 'tessarks/units.json', record 'units.ship002'";
    EXPECT_TRUE(log.Contains("Can't convert 'level' to format 'long', it 'text' " + where + ")", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Can't convert 'q' to format 'double', it 'text' " + where + " > '')", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Unknown key 'lvl' " + where + ")", LogLevel::Warning));
    ASSERT_NE(container.units, nullptr);
    ReferenceUnit* ship = container.units->GetRef<ReferenceUnit>("units.ship002");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Price()->Amount(), 150.0) << "a whole number is a price, not a free ship";
}

} // namespace
