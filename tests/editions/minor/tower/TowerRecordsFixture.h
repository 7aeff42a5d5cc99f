#pragma once

// A world with the tower-building edition's designer container and profile, filled from designer
// text the test gives, without a file store: the profile loads its defaults.

#include "editions/minor/tower/ProfileZindle.h"
#include "editions/minor/tower/ReferencesContainerZindle.h"
#include "engine/LogCapture.h"
#include "engine/Value.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string_view>

namespace QorvTowerTest {

/// A dictionary from JSON text (the test's own text must parse).
Engine::ValueDict Json(std::string_view text);

class TowerRecords : public ::testing::Test {
protected:
    /// The container read from designer text in the field form, then the profile, stepped until
    /// it has loaded.
    void Start(std::string_view designer);
    void Step(int frames = 1);

    Engine::LogCapture log;
    Engine::World world;
    Qorv::ReferencesContainerZindle* container = nullptr;
    Qorv::ProfileZindle* profile = nullptr;
};

} // namespace QorvTowerTest
