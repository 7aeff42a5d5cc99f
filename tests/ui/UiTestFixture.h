#pragma once

// The UI framework's tests: the canvas fixture (a headless screen of 1000 x 800, the headless
// pointer, a world stepped at 1/60 s, the log captured) with a UI service of a chosen scale factor
// and the tween service at hand.

#include "core/contracts/IUI.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "tests/core/CoreFixture.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/tweens/TweenAnimation.h"

#include <glm/glm.hpp>

#include <string>

namespace QorvUiTest {

using Engine::SceneObject;
using Engine::UI::CreateUIObject;
using Engine::UI::Rect;

/// A UI service that passes every message it receives on to its subscribers, with a scale factor.
class TestUI : public Qorv::StaticBehaviour, public Qorv::IUI {
public:
    float k = 1.0f;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
    float K() const override { return k; }
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        Event(message, parameters);
    }
};

class UiFrameworkTest : public ::UiTest::UiFixture {
protected:
    /// The tween service, made at the first call.
    Qorv::UI::TweenAnimation& Tweens() {
        if (!tweens) tweens = world.CreateObject("Tweens")->AddComponent<Qorv::UI::TweenAnimation>();
        return *tweens.Get();
    }

    /// The UI service, made at the first call.
    TestUI& UI(float k = 1.0f) {
        if (!ui) ui = world.CreateObject("UI")->AddComponent<TestUI>();
        ui->k = k;
        return *ui.Get();
    }

    SceneObject* Object(const std::string& name, SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent);
    }

    /// Frames of dt seconds.
    void StepBy(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }

    Engine::Ref<Qorv::UI::TweenAnimation> tweens;
    Engine::Ref<TestUI> ui;
};

/// Counts calls of a callback.
struct Counter {
    int calls = 0;
    std::function<void()> Callback() {
        return [this] { ++calls; };
    }
};

} // namespace QorvUiTest
