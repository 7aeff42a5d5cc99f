#pragma once

// A 20 x 20 m floor (its top at y = 0) with a wall across the middle: x in [-1, 1], z in [-6, 6],
// 2 m high. Walking from x = -5 to x = 5 at z = 0 has to go round one end of the wall.

#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBoxSource.h"
#include "engine/navigation/NavMeshSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace NavigationTest {

inline const glm::mat4 kIdentity(1.0f);

/// The floor alone.
inline Engine::NavMeshSource Floor(float halfSize = 10.0f) {
    Engine::NavMeshSource source;
    source.AddBox(kIdentity, {0.0f, -0.5f, 0.0f}, {halfSize * 2.0f, 1.0f, halfSize * 2.0f});
    return source;
}

/// The floor and the wall.
inline Engine::NavMeshSource FloorAndWall() {
    Engine::NavMeshSource source = Floor();
    source.AddBox(kIdentity, {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 12.0f});
    return source;
}

/// True when the straight line from a to b passes over the rectangle [-hx, hx] x [-hz, hz] (xz).
inline bool CrossesRectangle(glm::vec3 a, glm::vec3 b, float hx, float hz) {
    const int steps = 200;
    for (int i = 0; i <= steps; ++i) {
        const glm::vec3 p = a + (b - a) * (static_cast<float>(i) / steps);
        if (std::abs(p.x) < hx && std::abs(p.z) < hz) return true;
    }
    return false;
}

/// True when some segment of the polyline passes over the rectangle.
inline bool PathCrossesRectangle(const std::vector<glm::vec3>& corners, float hx, float hz) {
    for (size_t i = 1; i < corners.size(); ++i)
        if (CrossesRectangle(corners[i - 1], corners[i], hx, hz)) return true;
    return false;
}

/// A world with the floor and the wall as NavMeshBoxSource objects.
class NavWorld : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    NavWorld() {
        Engine::SceneObject* floor = world.CreateObject("Floor");
        floor->SetLocalPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::NavMeshBoxSource>()->size = {20.0f, 1.0f, 20.0f};
        wall = world.CreateObject("Wall");
        wall->SetLocalPosition({0.0f, 1.0f, 0.0f});
        wall->AddComponent<Engine::NavMeshBoxSource>()->size = {2.0f, 2.0f, 12.0f};
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }

    Engine::LogCapture log;
    Engine::World world;
    Engine::SceneObject* wall = nullptr;
};

} // namespace NavigationTest
