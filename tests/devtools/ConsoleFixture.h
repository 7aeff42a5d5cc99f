#pragma once

// A world with the developer console made from designer data, on a platform whose input a test
// feeds (keys, typed text), stepped by hand.

#include "tests/core/CoreFixture.h"
#include "tests/engine/platform/TestPlatform.h"

#include "devtools/DevtoolsComponents.h"
#include "engine/Json.h"
#include "engine/SceneLoader.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/platform/Platform.h"

#include <string>

namespace DevtoolsTest {

class DevtoolsFixture : public QorvTest::CoreFixture {
protected:
    DevtoolsFixture() {
        Engine::UI::RegisterCanvasComponents();
        Qorv::RegisterDevtoolsComponents();
        Engine::Platform::Platform::SetCurrent(&platform);
    }
    ~DevtoolsFixture() override {
        Engine::Platform::Platform::SetCurrent(nullptr);
    }

    /// An object built from the JSON of one object ({"name": ..., "components": [...]}).
    Engine::SceneObject* Build(const std::string& objectJson) {
        std::optional<Engine::Value> document = Engine::Json::Parse("{\"object\": " + objectJson + "}");
        if (!document || !document->AsDict()) return nullptr;
        return Engine::SceneLoader::Instantiate(world, *document->AsDict(), "test");
    }

    void Key(Engine::Platform::KeyCode key) {
        platform.input.KeyDown(key);
        Step();
        platform.input.KeyUp(key);
        Step();
    }
    void Type(const std::string& text) {
        platform.input.Text(text);
        Step();
    }

    PlatformTest::TestPlatform platform;
};

} // namespace DevtoolsTest
