#include "tests/content/ContentFixture.h"

#include "content/Resource.h"
#include "content/ResourcesContainer.h"
#include "core/bus/MessageParameters.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::LogLevel;
using Engine::SceneObject;

// The smallest subclass: its rows are a designer list of plain rows.
class EffectsContainer : public ResourcesContainer {
public:
    std::vector<Resource> rows;
    std::vector<const IResource*> GetResources() override {
        std::vector<const IResource*> out;
        for (const Resource& row : rows) out.push_back(&row);
        return out;
    }
};

Resource Row(int32_t id, std::string path) {
    Resource row;
    row.id = id;
    row.resource = std::move(path);
    return row;
}

class Containers : public ContentFixture {
protected:
    void SetUp() override {
        Write("FX/Spark.json", TemplateText("Spark"));
        Write("FX/Smoke.json", TemplateText("Smoke"));
        container = Create<EffectsContainer>("Effects");
        container->rows = {Row(1, "Spark"), Row(2, "Missing"), Row(1, "Smoke"), Row(3, "../Spark"), Row(4, "Smoke")};
    }
    EffectsContainer* container = nullptr;
};

TEST_F(Containers, CopiesGoUnderTheContainerObjectAtTheGivenPlace) {
    const glm::vec3 position(1.0f, 2.0f, 3.0f);
    const glm::quat rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // Before it has started, without a designer container, copies are roots.
    SceneObject* early = container->InstantiateResource(1, position, rotation);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->Name(), "Spark");
    EXPECT_EQ(early->Parent(), nullptr);
    Step();
    SceneObject* copy = container->InstantiateResource(1, position, rotation);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), container->Owner());
    EXPECT_NE(copy, early);

    // A designer container, moved and turned: the copy keeps the world place it was given.
    SceneObject* pool = world.CreateObject("Pool");
    pool->SetPosition({10.0f, 0.0f, 0.0f});
    pool->SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    container->container.Reset(pool);
    SceneObject* placed = container->Instantiate(4, position, rotation, MessageParameters{});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "Smoke");
    EXPECT_EQ(placed->Parent(), pool);
    const glm::vec3 p = placed->Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    EXPECT_NEAR(glm::abs(glm::dot(placed->Rotation(), rotation)), 1.0f, 1e-5f);
}

TEST_F(Containers, EachIdIsReadOnceAndUnknownIdsGiveNothingQuietly) {
    ASSERT_NE(container->InstantiateResource(1, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), nullptr);
    Remove("FX/Spark.json");
    // The template was read at the first request: the file is not needed again.
    EXPECT_NE(container->InstantiateResource(1, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), nullptr);
    // Of two rows with id 1 the first counts; the second is reported once, when the map is built.
    EXPECT_EQ(Lines("two rows have the id 1 ('Spark' and 'Smoke')"), 1u);
    log.Clear();
    EXPECT_EQ(container->InstantiateResource(99, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), nullptr);
    EXPECT_EQ(container->Instantiate(99, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), MessageParameters{}), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Containers, AMissingTemplateLogsALoadingErrorAtEveryRequest) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(container->InstantiateResource(2, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), nullptr);
        EXPECT_EQ(container->Instantiate(2, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), MessageParameters{}), nullptr);
    }
    EXPECT_EQ(Lines("Loading error: 'FX/Missing'"), 6u);
    // Not read again: a file that appears later is not seen.
    Write("FX/Missing.json", TemplateText("Late"));
    EXPECT_EQ(container->InstantiateResource(2, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), nullptr);
    EXPECT_EQ(Lines("Loading error: 'FX/Missing'"), 7u);
    EXPECT_EQ(world.Roots().size(), 1u); // the container's own object only
}

TEST_F(Containers, ARowPathThatLeavesTheAssetRootIsRefused) {
    EXPECT_EQ(container->InstantiateResource(3, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), nullptr);
    EXPECT_TRUE(log.Contains("Asset path refused 'FX/../Spark'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Loading error: 'FX/../Spark'", LogLevel::Error));
}

TEST_F(Containers, ThePrefixIsPutBeforeEveryRowPath) {
    Write("Props/Crate.json", TemplateText("Crate"));
    container->path = "Props/";
    container->rows = {Row(7, "Crate")};
    SceneObject* crate = container->InstantiateResource(7, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Name(), "Crate");
    // Rows added after the first use are not seen.
    container->rows.push_back(Row(8, "Crate"));
    EXPECT_EQ(container->InstantiateResource(8, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), nullptr);
}

} // namespace
} // namespace ContentTest
