/*
 * Checks where the map list gets its maps and how one scene record is read and written. The
 * fixture writes a single map record file and creates a container whose scenes collection starts
 * out null. A test that wants designer records fills that collection first and then calls
 * MakeScenes, which creates the list and steps the world once. With a collection the list holds
 * its records and leaves the file out; without one the file is the list. The last test works on a
 * lone record, with no world.
 */
#include "content/scenes/Scenes.h"
#include "core/files/JsonConversion.h"
#include "data/reference/IReferencesContainer.h"
#include "data/reference/ReferenceScenes.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::LogLevel;
using Qorv::IMapEntity;
using Qorv::MapType;

namespace {

/// The edition's designer-data container with (or without) a scenes collection.
class Container : public Qorv::StaticBehaviour, public Qorv::IReferencesContainer {
public:
    using Qorv::IReferencesContainer::GetRefs;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ReferencesContainer; }
    Qorv::ReferenceCollection* GetRefs(Qorv::ReferenceType type) override {
        // Null for Scenes too until a test fills the field; the container keeps ownership of what
        // it returns.
        return type == Qorv::ReferenceType::Scenes ? scenes.get() : nullptr;
    }
    std::shared_ptr<Qorv::ReferenceScenes> scenes;
};

// The argument is the bare item array, wrapped here as {"items": ...}; it has to parse, since the
// result is dereferenced at once.
std::shared_ptr<Qorv::ReferenceScenes> SceneRecords(const std::string& itemsJson) {
    auto collection = std::make_shared<Qorv::ReferenceScenes>();
    const auto dictionary = Qorv::JsonHelper::FromJSON(R"({"items": )" + itemsJson + "}");
    collection->Deserealize(&*dictionary);
    return collection;
}

class MapListTest : public ContentTest::ContentFixture {
protected:
    void SetUp() override {
        // Present in each test of the fixture, so a list without FileMap shows that the file was
        // passed over.
        Write("Entities/Maps/file_map.json", R"({"id": 5, "path": "FileMap", "isBattle": true, "mapType": 4})");
    }
    Qorv::Scenes& MakeScenes() {
        auto* scenes = Create<Qorv::Scenes>("Scenes");
        Step();
        return *scenes;
    }
    // Made while the fixture is constructed, so it is there before a test creates the list.
    Container* container = Create<Container>("References");
};

TEST_F(MapListTest, DesignerSceneRecordsComeFirstAndOnlyAvailableBattleMapsAreDrawn) {
    container->scenes = SceneRecords(R"([
        {"id": "scenes.arena", "type": 8, "name": "maps.arena", "icon": "Textures/arena", "path": "Arena",
         "picture": "Textures/arena_big", "isBattle": true, "mapType": 4, "isAvailable": true, "location": "loc.north"},
        {"id": "scenes.closed", "type": 8, "path": "Closed", "isBattle": true, "mapType": 4},
        {"id": "scenes.hangar", "type": 8, "path": "Hangar", "isBattle": false, "mapType": 2, "isAvailable": true}])");
    // A record without "isAvailable" reads as not available, with the warning of the typed read.
    EXPECT_TRUE(log.Contains("isAvailable", LogLevel::Warning));
    auto& scenes = MakeScenes();
    ASSERT_EQ(scenes.Maps().size(), 3u); // the record files are not read
    EXPECT_EQ(scenes.GetMapEntity("FileMap"), nullptr);
    // Closed is not available and Hangar is not a battle map, which leaves Arena as the one
    // possible draw; drawing five times makes a wrong candidate likely to show up.
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(scenes.GetRandomMap(), std::optional<std::string>("Arena"));
    ASSERT_EQ(scenes.GetMapsByType(MapType::Hangar).size(), 1u);
    EXPECT_EQ(scenes.GetMapsByType(MapType::Hangar)[0]->Path(), "Hangar");

    // The lookup ignores case: the record's path is "Arena".
    const IMapEntity* arena = scenes.GetMapEntity("ARENA");
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->Name(), "maps.arena");
    EXPECT_EQ(arena->PictureSprite(), "Textures/arena_big"); // taken unchanged
    EXPECT_EQ(arena->IconSprite(), "Textures/arena");
    EXPECT_EQ(arena->Location(), "loc.north");
    EXPECT_EQ(arena->ItemType(), Qorv::UIItemType::ItemMap);
    // The record's "id" is a text, and without an "ID" field the number stays 0.
    EXPECT_EQ(arena->ID(), 0);
    EXPECT_EQ(scenes.GetMapEntity("Hangar")->Location(), "");
}

TEST_F(MapListTest, WithoutASceneCollectionTheRecordFilesAreTheMaps) {
    auto& scenes = MakeScenes(); // the container holds no scenes collection
    ASSERT_EQ(scenes.Maps().size(), 1u);
    EXPECT_EQ(scenes.Maps()[0]->Path(), "FileMap");
}

TEST(ReferenceSceneTest, DictionaryFormKeepsItsKeysInOrder) {
    Engine::LogCapture log;
    Qorv::ReferenceScene record;
    const Engine::ValueDict written = record.Serialize();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "order", "type", "icon", "iconComplete", "name", "template",
                                              "description", "path", "picture", "isBattle", "mapType",
                                              "isAvailable", "location"}));
    // The map type is written as a number, not as its name.
    EXPECT_NE(written.Find("mapType")->AsLong(), nullptr);
    EXPECT_EQ(*written.Find("location")->AsText(), Qorv::DefaultMapLocation);

    // A number outside the map types, such as 9, is logged as an error and reads as None.
    const auto wrongKind = Qorv::JsonHelper::FromJSON(R"({"path": "X", "mapType": 9, "isAvailable": true})");
    record.Deserealize(&*wrongKind);
    EXPECT_EQ(record.MapType(), MapType::None);
    EXPECT_TRUE(log.Contains("9 is not a map type", LogLevel::Error));

    // The themes and the ID are designer fields of the record, outside its dictionary form.
    const auto fields = Qorv::JsonHelper::FromJSON(R"({"themes": [1, 3], "ID": 3, "path": "Bunker", "mapType": 4})");
    // The same record is filled again: mapType 4 replaces the None left by the read above, and
    // themes 1 and 3 become Military and Apocalyptic.
    EXPECT_EQ(Engine::ReadFields(record, *fields), 0u);
    EXPECT_EQ(record.Themes(), (std::vector<Qorv::MapTheme>{Qorv::MapTheme::Military, Qorv::MapTheme::Apocalyptic}));
    EXPECT_EQ(record.ID(), 3);
    EXPECT_EQ(record.MapType(), MapType::Battle);
    EXPECT_EQ(record.Serialize().Find("ID"), nullptr);
}

} // namespace
