#pragma once

// A world for the weapons and damage tests: the action layers named, a routine host, a recording
// UI service and main camera, a settings holder standing in for the unit controllers' one, a
// scripted random source, and helpers that build settings sets, colliders and units.

#include "tests/action/units/ActionDoubles.h"
#include "tests/content/ContentFixture.h"

#include "action/ActionComponents.h"
#include "content/ContentComponents.h"
#include "action/units/ActionLayers.h"
#include "action/units/SingleNetPlayer.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/ITeam.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "action/units/contracts/IRespawnController.h"
#include "core/routines/Routines.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/glm.hpp>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace QorvWeaponsTest {

using Qorv::Clamper;
using Qorv::SettingName;

/// The holder of one Settings set (the unit controllers' own holder is written elsewhere).
class TestSettingsContainer : public Engine::Behaviour, public Qorv::ISettingsContainer {
public:
    std::shared_ptr<Qorv::Settings> settings = std::make_shared<Qorv::Settings>();
    std::shared_ptr<Clamper> GetSetting(SettingName name) override { return settings->Item(name); }
    Qorv::Settings* GetSettings() override { return settings.get(); }
    void SetSettings(const Qorv::Settings* value) override {
        if (value) settings = value->Clone();
    }
};

/// A settings set of (name, min, current, max) rows.
inline std::shared_ptr<Qorv::Settings> MakeSettings(std::initializer_list<std::tuple<SettingName, float, float, float>> rows) {
    auto set = std::make_shared<Qorv::Settings>();
    for (const auto& [name, min, current, max] : rows) set->Set(name, std::make_shared<Clamper>(min, current, max));
    return set;
}

/// Gives the same value for every float draw (and the lower end for whole numbers).
class FixedRandom : public Engine::IRandomSource {
public:
    /// 0 gives each range's low end, 1 its high end.
    float share = 0.5f;
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override { return min + (max - min) * share; }
};

/// A hittable thing that records its hits.
class RecordingCollider : public Engine::Behaviour, public Qorv::ICollider, public Qorv::ITeam {
public:
    struct Call {
        int performerId;
        Engine::Ref<Engine::Collider> collider;
        float damage;
        glm::vec3 point;
        int team;
    };
    std::vector<Call> calls;
    int team = 0;
    bool hasTeam = false;

    std::string Name() const override { return Owner()->Name(); }
    Qorv::ITeam* TeamController() const override { return hasTeam ? const_cast<RecordingCollider*>(this) : nullptr; }
    void Process(int performerId, Engine::Collider* collider, Qorv::Settings* parameters, glm::vec3 point,
                 int hitTeam) override {
        calls.push_back({performerId, Engine::Ref<Engine::Collider>(collider),
                         parameters ? parameters->Item(SettingName::Damage)->current : 0.0f, point, hitTeam});
    }
    int Team() const override { return team; }
    void SetTeam(int value) override { team = value; }
};

/// The respawn-point service with one point per team.
class TestSpawns : public Qorv::StaticBehaviour, public Qorv::IRespawnController {
public:
    std::map<int, Engine::Ref<Engine::SceneObject>> points;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RespawnController; }
    Engine::SceneObject* GetPoint(int team, float) override {
        auto it = points.find(team);
        return it != points.end() ? it->second.Get() : nullptr;
    }
};

/// The main camera, aiming at a fixed point and recording what it is told (the recoil).
class RecordingCamera : public QorvActionTest::AimingCamera {
public:
    std::vector<QorvTest::BusWatcher::Received> received;
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        received.push_back({message, parameters});
    }
};

class WeaponsFixture : public ContentTest::ContentFixture {
protected:
    WeaponsFixture() {
        Engine::RegisterPhysicsComponents();
        Qorv::RegisterActionComponents();
        Qorv::RegisterContentComponents();
        previousRandom = Engine::Random::SetSource(&random);
        routines = Create<Qorv::Routines>("Routines");
        ui = Create<QorvTest::TestService>("UI", Qorv::StaticType::UI);
        camera = Create<RecordingCamera>("Camera");
        colliders = Create<Qorv::CollidersContainer>("Colliders");
    }
    ~WeaponsFixture() override { Engine::Random::SetSource(previousRandom); }

    /// Runs frames for about that many seconds.
    void StepFor(double seconds) {
        const int frames = static_cast<int>(seconds / FrameTime + 0.5);
        Step(frames);
    }

    /// A layer's number by name.
    static int Layer(const char* name) { return Qorv::NameToLayer(name); }
    static int Mask(std::initializer_list<const char*> names) {
        int mask = 0;
        for (const char* name : names) mask |= 1 << Layer(name);
        return mask;
    }

    /// A static box at a place, on a layer, named.
    Engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                             const char* layer = "Default", Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = world.CreateObject(name);
        if (parent) object->SetParent(parent);
        object->SetPosition(position);
        object->SetLayer(Layer(layer));
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    /// The UI service's messages of a kind, in order.
    std::vector<Qorv::MessageParameters> ToUI(Qorv::Message message) const {
        std::vector<Qorv::MessageParameters> out;
        for (const auto& r : ui->received)
            if (r.message == message) out.push_back(r.parameters);
        return out;
    }

    FixedRandom random;
    Engine::IRandomSource* previousRandom = nullptr;
    Qorv::Routines* routines = nullptr;
    QorvTest::TestService* ui = nullptr;
    RecordingCamera* camera = nullptr;
    Qorv::CollidersContainer* colliders = nullptr;
};

} // namespace QorvWeaponsTest
