#pragma once

// What the camera tests share: a world stepped at 1/60 s with one physics step a frame, a screen of
// 800 x 400, a scripted input device, and stand-ins of the game manager (with a unit controller
// of its own), the options service and a zoom effecter.

#include "tests/action/units/ActionDoubles.h"
#include "tests/core/CoreFixture.h"
#include "tests/core/QuietGameManager.h"

#include "action/units/contracts/ICamera.h"
#include "action/units/contracts/ICameraEffecter.h"
#include "core/contracts/IGameManager.h"
#include "core/contracts/IOptions.h"
#include "data/settings/Clamper.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/Screen.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace QorvCameraTest {

/// The game manager as the cameras read it: the driven unit.
class FakeGameManager : public QorvTest::QuietGameManager {
public:
    Engine::Ref<Qorv::IUnitController> current;
    Qorv::IUnitController* Current() const override { return current.Get(); }
    Engine::SceneObject* CurrentTransform() const override {
        return current ? current->Transform() : nullptr;
    }
};

/// The options service, as far as the mouse sensitivity.
class FakeOptions : public QorvTest::TestService, public Qorv::IOptions {
public:
    FakeOptions() : QorvTest::TestService(Qorv::StaticType::Options) {}
    float mouseSensitivity = 100.0f;
    void RequestOptions(Qorv::OptionsGroupType) override {}
    float GetValue(Qorv::OptionType type) const override {
        return type == Qorv::OptionType::MouseSensitivity ? mouseSensitivity : 0.0f;
    }
};

/// A zoom effecter with a set state.
class FakeEffecter : public Engine::Behaviour, public Qorv::ICameraEffecter {
public:
    bool zoomed = false;
    Qorv::Clamper fov{10.0f, 35.0f, 60.0f};
    std::string Description() const override { return "[FakeEffecter]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    bool InZoom() const override { return zoomed; }
    Qorv::Clamper* ZoomFOV() override { return &fov; }
};

/// A camera of the switch service that records its activations.
class RecordingCamera : public Engine::Behaviour, public Qorv::ICamera {
public:
    bool main = false;
    std::vector<bool> activations;
    std::string Name() const override { return Owner()->Name(); }
    bool IsMain() const override { return main; }
    void RegisterInSwitcher() override {}
    void UnRegisterInSwitcher() override {}
    void Activate(bool on) override { activations.push_back(on); }
};

class CameraFixture : public QorvTest::CoreFixture {
protected:
    CameraFixture() {
        Engine::UI::Screen::Headless().SetSize(800, 400);
        Engine::Input::InputSystem::Of(world).SetDevice(device);
        // One physics step a frame.
        Engine::PhysicsWorld::Of(world).SetFixedDeltaTime(static_cast<float>(FrameTime));
    }
    ~CameraFixture() override {
        Engine::UI::Screen::Headless().Reset();
        Engine::Platform::Platform::Headless().SetKind(Engine::Platform::PlatformKind::Desktop);
    }

    Engine::SceneObject* Object(const std::string& name, Engine::SceneObject* parent = nullptr,
                                glm::vec3 localPosition = glm::vec3(0.0f)) {
        Engine::SceneObject* object = world.CreateObject(name, parent);
        object->SetLocalPosition(localPosition);
        return object;
    }

    /// A box collider of the given size at a world position.
    Engine::SceneObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                             const std::string& tag = "") {
        Engine::SceneObject* object = Object(name, nullptr, position);
        object->SetTag(tag);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object;
    }

    /// A unit whose controller the game manager may hand out.
    QorvActionTest::RecordingController* Unit(const std::string& name, glm::vec3 position) {
        Engine::SceneObject* object = Object(name, nullptr, position);
        return object->AddComponent<QorvActionTest::RecordingController>();
    }

    std::shared_ptr<Engine::Input::ScriptedInputDevice> device =
        std::make_shared<Engine::Input::ScriptedInputDevice>();
    QorvTest::BusWatcher watcher;
};

/// Near enough for angles and positions worked out in floats.
inline bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) { return glm::length(a - b) <= tolerance; }

} // namespace QorvCameraTest
