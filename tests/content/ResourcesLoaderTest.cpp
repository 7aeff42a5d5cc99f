/*
 * Drives the asset loader through a live service object to show when a request reaches the files
 * and when the cache answers it. A counting asset kind turns reads into a number the tests can
 * compare, while pictures, templates and sprite lists come from files written into the fixture's
 * asset root. The counter and its list of present paths are static, so setup resets both before it
 * creates the loader. The tests then cover caching per path and type, refused paths, a type with
 * no registered kind, and the reading of JSON files.
 */
#include "tests/content/ContentFixture.h"

#include "content/ObjectTemplate.h"
#include "content/ResourcesLoader.h"
#include "content/SpriteAsset.h"
#include "content/SpritesContainer.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::LogLevel;

// An asset kind that counts how often the files are asked, and finds only the paths it is told of.
class CountedAsset : public Engine::Object {
public:
    // Static because the registered function captures nothing and runs before any asset object
    // exists to hold a count.
    static inline int reads = 0;
    static inline std::vector<std::string> present;
};

class ResourcesLoading : public ContentFixture {
protected:
    void SetUp() override {
        CountedAsset::reads = 0;
        CountedAsset::present = {"ui/icon"};
        ResourcesLoader::RegisterKind<CountedAsset>([](std::string_view path) -> std::unique_ptr<CountedAsset> {
            // Counted before the lookup, so that a request that finds nothing shows up as a read
            // too.
            ++CountedAsset::reads;
            for (const std::string& p : CountedAsset::present)
                if (p == path) return std::make_unique<CountedAsset>();
            return nullptr;
        });
        loader = Create<ResourcesLoader>("Loader");
    }
    ResourcesLoader* loader = nullptr;
};

TEST_F(ResourcesLoading, RegistersAndIsFoundThroughItsInterface) {
    EXPECT_EQ(ExtensionsBase::Instance<IResourcesLoader>(StaticType::ResourcesLoader),
              static_cast<IResourcesLoader*>(loader));
    EXPECT_EQ(loader->Description(), "[ResourcesLoader] Loader");
    EXPECT_TRUE(loader->Owner()->SurvivesSceneLoad());
}

TEST_F(ResourcesLoading, AFoundAssetIsReadOnceAMissingOneEveryTime) {
    IResourcesLoader& asLoader = *loader;
    CountedAsset* first = asLoader.Load<CountedAsset>("ui/icon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(asLoader.Load<CountedAsset>("ui/icon"), first);
    EXPECT_EQ(CountedAsset::reads, 1);

    log.Clear();
    EXPECT_EQ(asLoader.Load<CountedAsset>("ui/missing"), nullptr);
    EXPECT_EQ(asLoader.Load<CountedAsset>("ui/missing"), nullptr);
    // One read for the first hit plus one for each of the two misses: a null result is not kept.
    EXPECT_EQ(CountedAsset::reads, 3);
    EXPECT_TRUE(log.Entries().empty()); // the caller decides what a missing asset means
    // Once it is there, the next request finds it.
    CountedAsset::present.push_back("ui/missing");
    EXPECT_NE(asLoader.Load<CountedAsset>("ui/missing"), nullptr);
    EXPECT_EQ(loader->CachedCount(), 2u);
}

TEST_F(ResourcesLoading, OnePathAskedAsTwoTypesGivesTwoAssetsEachOfItsType) {
    Write("ui/ship.png", PngBytes(64, 32));
    Write("ui/ship.json", TemplateText("Ship"));
    SpriteAsset* picture = loader->Load<SpriteAsset>("ui/ship");
    ObjectTemplate* shipTemplate = loader->Load<ObjectTemplate>("ui/ship");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(shipTemplate, nullptr);
    EXPECT_EQ(picture->Sprite().path, "ui/ship.png");
    EXPECT_EQ(shipTemplate->File(), "ui/ship.json");
    // Asked again in either order, each type gets its own object, never the other's.
    EXPECT_EQ(loader->Load<SpriteAsset>("ui/ship"), picture);
    EXPECT_EQ(loader->Load<ObjectTemplate>("ui/ship"), shipTemplate);
    // Two null results would also be equal here. The count of 3 below is what shows that the
    // template's JSON passed as a sprite list and was cached under its own type.
    EXPECT_EQ(loader->Load<SpritesContainer>("ui/ship"), loader->Load<SpritesContainer>("ui/ship"));
    EXPECT_EQ(loader->CachedCount(), 3u);
    // The files are read once: gone now, they are still served from the cache.
    Remove("ui/ship.png");
    Remove("ui/ship.json");
    EXPECT_EQ(loader->Load<SpriteAsset>("ui/ship"), picture);
    EXPECT_EQ(loader->Load<ObjectTemplate>("ui/ship"), shipTemplate);
}

TEST_F(ResourcesLoading, PathsThatLeaveTheAssetRootAreRefused) {
    Write("inside.png", PngBytes(8, 8));
    // The explicit length of 4 keeps the zero byte and the 'x' in the path; built from the bare
    // literal, the string would end at the zero and be just "ui".
    const std::vector<std::string> refused = {"../inside", "/etc/passwd", "ui/../../inside", std::string("ui\0x", 4),
                                              "ui\\inside", ""};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // Cleared for each path, or the first refusal would satisfy the check for the later ones.
        log.Clear();
        EXPECT_EQ(loader->Load<SpriteAsset>(path), nullptr);
        EXPECT_TRUE(log.Contains("Asset path refused", LogLevel::Error));
    }
    EXPECT_EQ(CountedAsset::reads, 0);
    EXPECT_EQ(loader->CachedCount(), 0u);
    // The file exists and loads by its plain name, so "../inside" was turned down for its form and
    // not because nothing was found.
    EXPECT_NE(loader->Load<SpriteAsset>("inside"), nullptr);
}

TEST_F(ResourcesLoading, ATypeWithoutAKindIsReported) {
    Write("ui/icon.png", PngBytes(8, 8));
    EXPECT_EQ(loader->Load<Engine::Object>("ui/icon"), nullptr);
    EXPECT_TRUE(log.Contains("[ResourcesLoader] Loader: no kind of asset of type", LogLevel::Error));
}

TEST_F(ResourcesLoading, TemplatesAndSpriteListsAreReadFromTheirFiles) {
    Write("ui/notATemplate.json", R"({"name": "Scene", "objects": []})");
    Write("ui/ships.json", R"({"sprites": [{"path": "ui/a.png"}, {"path": "ui/b.png", "size": [64.0, 32.0]}]})");
    Write("ui/item.json", TemplateText("Item"));
    EXPECT_EQ(loader->Load<ObjectTemplate>("ui/notATemplate"), nullptr);
    EXPECT_TRUE(log.Contains("ui/notATemplate.json: not an object template", LogLevel::Error));
    // The extension may be written out, as here, or left off, as in the other requests.
    SpritesContainer* list = loader->Load<SpritesContainer>("ui/ships.json");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->sprites.size(), 2u);
    EXPECT_EQ(list->sprites[1].path, "ui/b.png");
    EXPECT_EQ(list->sprites[1].size, glm::vec2(64.0f, 32.0f));

    ObjectTemplate* item = loader->Load<ObjectTemplate>("ui/item");
    ASSERT_NE(item, nullptr);
    Engine::SceneObject* copy = item->Instantiate(world);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Item");
    // The asset is named after its file, the copy after the name inside the JSON: "item" against
    // "Item".
    EXPECT_EQ(item->Name(), "item");
}

} // namespace
} // namespace ContentTest
