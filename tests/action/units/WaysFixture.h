#pragma once

// Setup shared by the ways tests: a world at 1/60 s a frame, the action components registered and
// an asset folder of the test's own, into which a test writes the scenes it loads.

#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/units/Way.h"
#include "action/units/Waypoint.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace QorvActionTest {

class WaysFixture : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        Qorv::RegisterActionComponents();
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(assets.Path());
    }
    void TearDown() override { Engine::Assets::SetRoot(previousAssets); }

    /// Writes "scenes/<name>.json" with the given list of objects (JSON text).
    void WriteScene(const std::string& name, const std::string& objects) {
        std::filesystem::create_directories(assets.Path() / "scenes");
        std::ofstream(assets.Path() / "scenes" / (name + ".json"))
            << R"({"name": ")" << name << R"(", "objects": )" << objects << "}";
    }

    /// Adds the objects of a scene written from objects (JSON text) to the world; gives the roots.
    std::vector<Engine::SceneObject*> Load(const std::string& objects) {
        WriteScene("Test", objects);
        return Engine::SceneLoader::LoadScene(world, "scenes/Test.json");
    }

    /// A root object tagged "Way" with one child "P<i>" at each local position; the way object
    /// stands at origin.
    Engine::SceneObject* WayObject(const std::string& name, const std::vector<glm::vec3>& points,
                                   glm::vec3 origin = glm::vec3(0.0f)) {
        Engine::SceneObject* object = world.CreateObject(name);
        object->SetTag("Way");
        object->SetLocalPosition(origin);
        for (size_t i = 0; i < points.size(); ++i) {
            Engine::SceneObject* child = world.CreateObject("P" + std::to_string(i), object);
            child->SetLocalPosition(points[i]);
        }
        return object;
    }

    /// The names of the objects of a way's waypoints, in list order ("-" for a destroyed one).
    static std::vector<std::string> Names(Qorv::Way& way) {
        std::vector<std::string> out;
        for (const auto& entry : way.Waypoints()) out.push_back(entry ? entry->Name() : "-");
        return out;
    }

    /// The numbers of a way's waypoints, in list order.
    static std::vector<int> Indexes(Qorv::Way& way) {
        std::vector<int> out;
        for (const auto& entry : way.Waypoints()) out.push_back(entry ? entry->Index() : -2);
        return out;
    }

    Engine::TempDataFolder assets;
    std::filesystem::path previousAssets;
};

} // namespace QorvActionTest
