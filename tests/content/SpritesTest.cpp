/*
 * Checks that a sprite collector on a panel gathers the pictures of the images below it, and that
 * the content components can be built by name from a scene file. The first test builds a small UI
 * tree by hand, ticks the collector's flag between two frames and compares the gathered paths. The
 * second registers the component types, loads a scene and reads the components back from its root
 * objects.
 */
#include "tests/content/ContentFixture.h"

#include "content/ContentComponents.h"
#include "content/ResourcesLoader.h"
#include "content/SpritesCollector.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneLoader.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::SceneObject;
using Engine::UI::Image;

class Sprites : public ContentFixture {
protected:
    Image* ImageOf(SceneObject* parent, const std::string& name, const std::string& picture) {
        SceneObject* object = Engine::UI::CreateUIObject(world, name, parent);
        auto* image = object->AddComponent<Image>();
        // An empty name leaves the path unset, which gives the collector an image without a
        // picture to pass over.
        if (!picture.empty()) image->SetSpritePath(picture);
        return image;
    }
};

TEST_F(Sprites, TheCollectorGathersThePicturesOfActiveImagesOnceWhenTicked) {
    SceneObject* root = Engine::UI::CreateUIObject(world, "Panel");
    auto* collector = root->AddComponent<SpritesCollector>();
    ImageOf(root, "A", "ui/a.png");
    SceneObject* group = Engine::UI::CreateUIObject(world, "Group", root);
    ImageOf(group, "B", "ui/b.png");
    ImageOf(group, "AAgain", "ui/a.png");
    ImageOf(group, "Plain", "");
    ImageOf(group, "Disabled", "ui/disabled.png")->SetEnabled(false);
    SceneObject* hidden = Engine::UI::CreateUIObject(world, "Hidden", root);
    ImageOf(hidden, "C", "ui/c.png");
    // Only the parent is switched off; C's own object and image stay on, so it is left out because
    // of its parent.
    hidden->SetActive(false);

    Step();
    EXPECT_TRUE(collector->sprites.empty()); // nothing until the flag is ticked
    collector->collectChildSprites = true;
    Step();
    std::vector<std::string> paths;
    for (const auto& sprite : collector->sprites) paths.push_back(sprite.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"ui/a.png", "ui/b.png"}));
    EXPECT_FALSE(collector->collectChildSprites);
}

TEST_F(Sprites, TheContentComponentsAreBuiltFromDataFilesByName) {
    Engine::UI::RegisterCanvasComponents();
    // Registration has to come before the load, because the file names its component types as
    // text.
    RegisterContentComponents();
    Write("scenes/Content.json", R"({"name": "Content", "objects": [
        {"name": "Loader", "components": [{"type": "ResourcesLoader"}]},
        {"name": "Panel", "components": [{"type": "SpritesCollector", "collectChildSprites": true,
                                          "sprites": [{"path": "ui/old.png"}]}]}]})");
    auto roots = Engine::SceneLoader::LoadScene(world, "scenes/Content.json");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_NE(roots[0]->GetComponent<ResourcesLoader>(), nullptr);
    auto* collector = roots[1]->GetComponent<SpritesCollector>();
    ASSERT_NE(collector, nullptr);
    // No frame has run since the load, so the ticked flag has not been acted on and the list still
    // holds the file's entry.
    ASSERT_EQ(collector->sprites.size(), 1u);
    EXPECT_EQ(collector->sprites[0].path, "ui/old.png");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace ContentTest
