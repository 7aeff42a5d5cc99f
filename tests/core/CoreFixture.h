#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/LogCapture.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace QorvTest {

/// Records every message it receives, with a copy of its parameters; onReaction runs after the
/// record is taken (tests use it to act in the middle of a broadcast).
class BusWatcher : public Engine::Object, public Qorv::ISubscriber {
public:
    struct Received {
        Qorv::Message message;
        Qorv::MessageParameters parameters;
    };

    explicit BusWatcher(std::string name = "Watcher") : name(std::move(name)) {}

    std::string Name() const override { return name; }
    std::string Description() const override { return name; }
    void SetDescription(const std::string& value) override { name = value; }
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        received.push_back({message, parameters});
        if (onReaction) onReaction(message, parameters);
    }

    /// The messages received, in order.
    std::vector<Qorv::Message> Messages() const {
        std::vector<Qorv::Message> out;
        for (const auto& r : received) out.push_back(r.message);
        return out;
    }
    size_t Count(Qorv::Message message) const {
        size_t n = 0;
        for (const auto& r : received) n += r.message == message ? 1 : 0;
        return n;
    }

    std::vector<Received> received;
    std::function<void(Qorv::Message, const Qorv::MessageParameters&)> onReaction;

private:
    std::string name;
};

/// A service of any key that records what reaches its own Reaction; onReaction runs after the
/// record is taken.
class TestService : public Qorv::StaticBehaviour {
public:
    explicit TestService(Qorv::StaticType type = Qorv::StaticType::Sounds, bool empty = false)
        : type(type), empty(empty) {}

    Qorv::StaticType StaticType() const override { return type; }
    bool IsEmpty() const override { return empty; }
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        received.push_back({message, parameters});
        if (onReaction) onReaction(message, parameters);
    }

    std::vector<BusWatcher::Received> received;
    std::function<void(Qorv::Message, const Qorv::MessageParameters&)> onReaction;

private:
    Qorv::StaticType type;
    bool empty;
};

/// A world stepped by hand at 1/60 s a frame, with the log captured. Services created here are
/// destroyed with the world, which takes them out of the process-wide registry.
class CoreFixture : public ::testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60.0;

    /// Runs frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(FrameTime);
    }

    /// A new scene object with one component of type T (its OnCreated has run).
    template <class T, class... Args>
    T* Create(const std::string& objectName, Args&&... args) {
        Engine::SceneObject* object = world.CreateObject(objectName);
        return object->AddComponent<T>(std::forward<Args>(args)...);
    }

    // Declared first so that it outlives the world and sees what teardown logs.
    Engine::LogCapture log;
    Engine::World world;
};

} // namespace QorvTest
