#pragma once

// Recording stand-ins for the neighbouring services, for tests of the code that calls them. Each
// is an Engine::Object, so Engine::Ref handles to it (also through the interface) work; a test
// that needs one registered derives from it and adds the registry's base.

#include "core/contracts/IADS.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/ICursorController.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/contracts/IEffects.h"
#include "core/contracts/IMainCamera.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/contracts/ISounds.h"
#include "core/registry/StaticPattern.h"
#include "core/contracts/IVibrationSystem.h"
#include "core/registry/StaticBehaviour.h"
#include "core/text/SystemLanguage.h"
#include "core/text/DeviceLanguage.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/RaycastHit.h"

#include "engine/audio/AudioSource.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Qorv::Testing {

/// Replaces the device language while it lives.
class ScopedDeviceLanguage {
public:
    explicit ScopedDeviceLanguage(SystemLanguage language) { DeviceLanguage::Set(language); }
    ~ScopedDeviceLanguage() { DeviceLanguage::Set(std::nullopt); }
    ScopedDeviceLanguage(const ScopedDeviceLanguage&) = delete;
    ScopedDeviceLanguage& operator=(const ScopedDeviceLanguage&) = delete;
};

class RecordingSounds : public StaticPattern, public ISounds {
public:
    struct Call {
        int id = 0;
        MessageParameters parameters;
    };
    std::vector<Call> calls;
    /// What Play gives back.
    Engine::Ref<Engine::Audio::AudioSource> result;

    Engine::SceneObject* SceneObject() const override { return nullptr; }
    Engine::Audio::AudioSource* Play(int id, const MessageParameters& parameters) override {
        calls.push_back({id, parameters});
        return result.Get();
    }
    Engine::Audio::AudioClip* GetClip(int) override { return nullptr; }
    /// Ids played, in order.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& c : calls) ids.push_back(c.id);
        return ids;
    }
};

// The effects contract makes the service a registered one, so this stand-in is a service too
// (under StaticType::Effects once it is on an object).
class RecordingEffects : public StaticBehaviour, public IEffects {
public:
    struct Call {
        int id = 0;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::vector<Call> plays;
    std::vector<std::pair<int, Engine::Ref<Engine::Component>>> pooled;
    /// Plays at an object: id, the object, setParent.
    std::vector<std::tuple<int, Engine::Ref<Engine::SceneObject>, bool>> objectPlays;
    /// Impacts asked for: kind of hit and point.
    std::vector<std::pair<HitType, glm::vec3>> hits;
    /// What Play gives back.
    Engine::Ref<Engine::SceneObject> result;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Effects; }
    Engine::SceneObject* Container() override { return Owner(); }
    void Play(int id, Engine::SceneObject* parent, bool setParent) override {
        objectPlays.emplace_back(id, parent, setParent);
    }
    Engine::SceneObject* Play(int id, glm::vec3 position, glm::quat rotation) override {
        plays.push_back({id, position, rotation});
        return result.Get();
    }
    void Play(HitType hit, const Engine::PhysicsMaterial*, glm::vec3 point, glm::vec3) override {
        hits.emplace_back(hit, point);
    }
    void Play(HitType hit, const Engine::RaycastHit& raycastHit) override { hits.emplace_back(hit, raycastHit.point); }
    void PutIntoPool(int id, Engine::ParticleSystem* particles) override {
        if (particles) pooled.emplace_back(id, particles);
    }
    /// Ids played at a position, in order.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& c : plays) ids.push_back(c.id);
        return ids;
    }
};

class RecordingResourcesLoader : public Engine::Object, public IResourcesLoader {
public:
    /// Assets by path; a path not listed loads nothing.
    std::map<std::string, Engine::Ref<Engine::Object>, std::less<>> assets;
    /// Every request: path and the asked type's name.
    std::vector<std::pair<std::string, std::string>> requests;

    Engine::Object* LoadAsset(std::string_view path, const std::type_info& type) override {
        requests.emplace_back(std::string(path), type.name());
        const auto it = assets.find(path);
        return it == assets.end() ? nullptr : it->second.Get();
    }
};

class RecordingAnalitycs : public Engine::Object, public IAnalitycs {
public:
    struct Event {
        std::string name;
        Engine::ValueDict parameters;
    };
    std::vector<Event> events;

    void SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) override {
        events.push_back({std::string(eventName), parameters});
    }
};

class RecordingADS : public Engine::Object, public IADS {
public:
    /// What AdAvailable answers.
    bool available = true;
    std::vector<std::string> availabilityAsked;
    std::vector<std::string> shown;

    bool AdAvailable(std::string_view placementId) override {
        availabilityAsked.emplace_back(placementId);
        return available;
    }
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override {
        shown.emplace_back(placementId);
        pending.push_back(std::move(callback));
    }
    /// Ads shown whose outcome is not reported yet.
    size_t Pending() const { return pending.size(); }
    /// Reports the outcome of the oldest pending ad to its callback; false when none is pending.
    bool Finish(bool watched) {
        if (pending.empty()) return false;
        auto callback = std::move(pending.front());
        pending.pop_front();
        if (callback) callback(watched);
        return true;
    }

private:
    std::deque<std::function<void(bool)>> pending;
};

class RecordingVibrationSystem : public Engine::Object, public IVibrationSystem {};

class RecordingMainCamera : public Engine::Object, public IMainCamera {
public:
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* rig = nullptr;
    glm::vec3 point{0.0f};
    /// Every target received, in order.
    std::vector<Engine::SceneObject*> targets;
    Engine::Camera* Camera() const override { return camera; }
    Engine::SceneObject* Transform() const override { return rig; }
    glm::vec3 PointFromCamera() const override { return point; }
    void SetTarget(Engine::SceneObject* target) override { targets.push_back(target); }
};

class RecordingCursorController : public Engine::Object, public ICursorController {
public:
    /// Every flag received, in order.
    std::vector<bool> calls;
    void EnableCursor(bool enable) override { calls.push_back(enable); }
};

class RecordingDevelopmentInfo : public Engine::Object, public IDevelopmentInfo {
public:
    std::string version = "0.01.00221";
    std::string Version() const override { return version; }
};

} // namespace Qorv::Testing
