#pragma once

// Stand-ins the action tests share: a scene service that only answers whether a battle runs, a
// main camera with a fixed aim point, and a unit controller that records its axis.

#include "action/units/contracts/IAI.h"
#include "action/units/contracts/IUnitController.h"
#include "core/contracts/IMainCamera.h"
#include "core/contracts/ISceneManager.h"
#include "core/registry/StaticBehaviour.h"
#include "core/bus/SubscriberSender.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace QorvActionTest {

/// The scene service, as far as InBattle.
class BattleScenes : public Qorv::StaticBehaviour, public Qorv::ISceneManager {
public:
    bool battle = true;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SceneManager; }
    bool InBattle() const override { return battle; }
};

/// The main camera, aiming at a fixed point.
class AimingCamera : public Qorv::StaticBehaviour, public Qorv::IMainCamera {
public:
    glm::vec3 point{1.0f, 2.0f, 3.0f};
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    Engine::Camera* Camera() const override { return nullptr; }
    glm::vec3 PointFromCamera() const override { return point; }
};

/// A unit controller that records the axes it is given; IsMine, AI and Team are set by tests.
class RecordingController : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IUnitController {
public:
    std::vector<glm::vec2> axes;
    bool mine = false;
    int team = 0;
    Qorv::IAI* ai = nullptr;

    std::string Description() const override { return "[RecordingController]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}

    float Speed() const override { return 0.0f; }
    void SetSpeed(float) override {}
    Qorv::IAI* AI() const override { return ai; }
    void SetAI(Qorv::IAI* value) override { ai = value; }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool IsMine() const override { return mine; }
    Engine::SceneObject* Transform() const override { return Owner(); }
    std::string Name() const override { return "Unit"; }
    Qorv::IWeaponSwitcher* WeaponSwitcher() const override { return nullptr; }
    int Team() const override { return team; }
    Qorv::ISettingsContainer* SettingsContainer() override { return nullptr; }
    void SetAxis(float x, float z) override { axes.emplace_back(x, z); }
    void AddSubscriberToWeapons(Qorv::ISubscriber*) override {}
};

} // namespace QorvActionTest
