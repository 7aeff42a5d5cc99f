#pragma once

// A world stepped by hand at 1/60 s and a behaviour that writes every hook it gets into a shared
// journal ("A.OnFrame@3": object name, hook, frame count), with optional actions per hook.

#include "engine/Behaviour.h"
#include "engine/LogCapture.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace EngineTest {

using Journal = std::vector<std::string>;

inline std::string At(const std::string& what) { return what + "@" + std::to_string(Engine::Time::FrameCount()); }

/// Records every hook; an action set for a hook runs after the record.
class Probe : public Engine::Behaviour {
public:
    explicit Probe(Journal* journal, std::string label = {}) : journal(journal), label(std::move(label)) {}

    std::function<void(Probe&)> onCreated, onEnabled, onDisabled, onStarted, onFrame, onLateFrame, onDestroyed;

    std::string Label() const { return label.empty() ? Name() : label; }
    void Note(const std::string& what) { journal->push_back(At(Label() + "." + what)); }

protected:
    void OnCreated() override { Hook("OnCreated", onCreated); }
    void OnEnabled() override { Hook("OnEnabled", onEnabled); }
    void OnDisabled() override { Hook("OnDisabled", onDisabled); }
    void OnStarted() override { Hook("OnStarted", onStarted); }
    void OnFrame() override { Hook("OnFrame", onFrame); }
    void OnLateFrame() override { Hook("OnLateFrame", onLateFrame); }
    void OnDestroyed() override { Hook("OnDestroyed", onDestroyed); }

private:
    void Hook(const char* name, const std::function<void(Probe&)>& action) {
        Note(name);
        if (action) action(*this);
    }

    Journal* journal;
    std::string label;
};

/// A behaviour that overrides no per-frame hook.
class Idle : public Engine::Behaviour {};

class FrameTest : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }

    /// Journal lines that contain the text, in order.
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.find(text) != std::string::npos) out.push_back(line);
        return out;
    }

    Probe* AddProbe(Engine::SceneObject* object, std::string label = {}) {
        return object->AddComponent<Probe>(&journal, std::move(label));
    }

    Engine::LogCapture log;
    Journal journal;
    Engine::World world;
};

} // namespace EngineTest
