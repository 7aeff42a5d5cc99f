#pragma once

// Stand-ins the unit controller tests share: a bot brain that counts its ticks, a game manager
// that hands out a chosen target, an animator system and a collider record that record what
// they are told, a main camera over an engine camera, and a unit builder.

#include "tests/core/QuietGameManager.h"

#include "action/units/contracts/IAI.h"
#include "action/units/contracts/IAnimatorSystem.h"
#include "action/units/contracts/IUnitController.h"
#include "core/contracts/IGameManager.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/weapons/contracts/IColliderInfo.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "core/contracts/IMainCamera.h"
#include "core/registry/StaticBehaviour.h"
#include "core/bus/SubscriberSender.h"
#include "data/settings/Clamper.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace QorvControllerTest {

/// A brain's members that do nothing but keep their values; not an engine object by itself.
class QuietBrain : public Qorv::SubscriberSender, public Qorv::IAI {
public:
    std::string Description() const override { return "[Brain]"; }
    void SetDescription(const std::string&) override {}
    bool Main() const override { return false; }
    void SetMain(bool) override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    int Team() const override { return 0; }
    const std::vector<glm::vec3>& Path() const override { return path; }
    void SetPath(std::vector<glm::vec3> value) override { path = std::move(value); }
    void OnDestroyed() override {}
    void OnCreated() override {}
    void OnStarted() override {}
    void OnFrame() override {}
    void OnDrawSelected() override {}

private:
    std::vector<glm::vec3> path;
};

/// A brain (an engine object, as controllers hold brains) that counts its hooks.
class CountingBrain : public Engine::Object, public QuietBrain {
public:
    void OnDestroyed() override { ++destroyed; }
    void OnCreated() override { ++created; }
    void OnStarted() override { ++started; }
    void OnFrame() override { ticks.push_back(frame); }

    /// Set by the test before each frame: the tick list records it.
    int frame = 0;
    std::vector<int> ticks;
    int created = 0;
    int started = 0;
    int destroyed = 0;
};

/// The game manager: answers GetAngleTech with `target` and records SetCurrent.
class ChoosingManager : public QorvTest::QuietGameManager {
public:
    void SetCurrent(Qorv::IUnit* controller) override {
        current.push_back(dynamic_cast<Qorv::IUnitController*>(controller));
    }
    Qorv::IUnit* GetAngleTech(Qorv::IUnit*) override { return target; }
    Qorv::IUnit* Current() const override { return current.empty() ? nullptr : current.back(); }

    Qorv::IUnitController* target = nullptr;
    std::vector<Qorv::IUnitController*> current;
};

/// An animator system that records the last move and aim it was told.
class RecordingAnimator : public Engine::Behaviour, public Qorv::IAnimatorSystem {
public:
    void SetPController(Qorv::IUnitController* value) override { controller = value; }
    void InitSimple(Qorv::IUnitController* value) override { simple = value; }
    void Move(glm::vec3 direction, float speed) override {
        moved = direction;
        speeds.push_back(speed);
    }
    void Aim(glm::vec3 point) override { aims.push_back(point); }

    Qorv::IUnitController* controller = nullptr;
    Qorv::IUnitController* simple = nullptr;
    glm::vec3 moved{0.0f};
    std::vector<float> speeds;
    std::vector<glm::vec3> aims;
};

/// A collider record whose model is a given object.
class ModelRecord : public Engine::Behaviour, public Qorv::IColliderInfo {
public:
    Engine::SceneObject* Model() override { return model.Get(); }
    Engine::Ref<Engine::SceneObject> model;
};

/// The main camera over a plain engine camera: its rig is the camera's object, and it aims at
/// what the ray through the middle of the view meets (zero when it meets nothing).
class ViewCamera : public Qorv::StaticBehaviour, public Qorv::IMainCamera {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    Engine::Camera* Camera() const override { return camera.Get(); }
    Engine::SceneObject* Transform() const override { return camera.Get() ? camera->Owner() : nullptr; }
    glm::vec3 PointFromCamera() const override {
        Engine::Camera* view = camera.Get();
        if (!view) return glm::vec3(0.0f);
        const Engine::Ray ray = view->ViewportPointToRay(glm::vec3(0.5f, 0.5f, 0.0f));
        Engine::RaycastHit hit;
        return Engine::Physics::Raycast(ray.origin, ray.direction, hit, 200.0f) ? hit.point : glm::vec3(0.0f);
    }
    Engine::Ref<Engine::Camera> camera;
};

/// A weapon that keeps its performer id and hears nothing.
class QuietWeapon : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IWeaponBehaviour {
public:
    std::string Description() const override { return "[QuietWeapon]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    int Team() const override { return 0; }
    void SetTeam(int) override {}
    Qorv::IWeaponData* WeaponData() const override { return nullptr; }
    void SetWeaponData(Qorv::IWeaponData*) override {}
    Qorv::ISettingsContainer* SettingsContainer() override { return nullptr; }
    int PerformerId() const override { return performerId; }
    void SetPerformerId(int value) override { performerId = value; }
    void SetParent(Engine::SceneObject*, bool) override {}
    /// Whom the weapon's logic would tell (the magazine's UpdateAmmo).
    void AddSubscriberToWeapon(Qorv::ISubscriber* subscriber) override { logicListeners.push_back(subscriber); }
    std::vector<Qorv::ISubscriber*> logicListeners;
    void Refresh() override {}
    void SetActive(bool) override {}

    int performerId = -1;
};

/// True when the sender lists the subscriber.
inline bool Lists(const Qorv::ISender& sender, const Qorv::ISubscriber* subscriber) {
    for (Qorv::ISubscriber* s : sender.Subscribers())
        if (s == subscriber) return true;
    return false;
}

/// Gives the unit a holder with the Speed setting (min, current, max).
inline Qorv::SettingsContainer* GiveSpeed(Engine::SceneObject* unit, float min, float current, float max) {
    auto* holder = unit->GetComponent<Qorv::SettingsContainer>();
    if (!holder) holder = unit->AddComponent<Qorv::SettingsContainer>();
    holder->SetSetting(Qorv::SettingName::Speed, std::make_shared<Qorv::Clamper>(min, current, max));
    return holder;
}

} // namespace QorvControllerTest
