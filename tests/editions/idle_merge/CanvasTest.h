#pragma once

// The base of the edition's tests that drive a canvas on the headless screen, whether the shipped
// start scene or a screen built alone: the headless stage (ShippedSceneStart.h), frames and waits,
// page requests, lookups, the pointer and the back key, what the UI service passed on, and the
// check of the error lines at the end of every test. Base is the test's world: a gtest fixture
// with an Engine::LogCapture log, an Engine::ManualClock clock and a world (an Engine::World or a
// std::unique_ptr to one).

#include "tests/core/CoreFixture.h"
#include "tests/editions/idle_merge/ShippedSceneLookups.h"
#include "tests/editions/idle_merge/ShippedSceneStart.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "engine/LogLevel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace QorvShippedTest {

template <class Base>
class CanvasTest : public Base {
protected:
    static constexpr double Frame = QorvShippedTest::Frame;
    /// Frames after a tap by which a button's press tween has ended and its action has run.
    static constexpr int PressFrames = 12;

    /// Every error line must hold one of the texts the test expects, and each of those must come.
    void TearDown() override {
        Base::TearDown();
        for (const auto& entry : this->log.Entries()) {
            if (entry.level != Engine::LogLevel::Error) continue;
            const bool expected = std::any_of(expectedErrors.begin(), expectedErrors.end(), [&](const std::string& t) {
                return entry.text.find(t) != std::string::npos;
            });
            EXPECT_TRUE(expected) << "unexpected error: " << entry.text;
        }
        for (const std::string& text : expectedErrors)
            EXPECT_TRUE(this->log.Contains(text, Engine::LogLevel::Error)) << "missing error: " << text;
    }
    /// An error line holding text is part of the test.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }
    /// The lines logged at a level, one a line.
    std::string Lines(Engine::LogLevel level) const {
        std::string out;
        for (const auto& entry : this->log.Entries())
            if (entry.level == level) out += entry.text + "\n";
        return out;
    }
    std::string Errors() const { return Lines(Engine::LogLevel::Error); }

    // ---- time ----

    /// Steps frames; the clock moves with them only when clockFollowsFrames is set.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (clockFollowsFrames) this->clock.Advance(Frame);
            TheWorld().Step(Frame);
        }
    }
    /// Frames until seconds have passed, the clock moving along.
    void Wait(double seconds) {
        for (int i = 0; i < FramesIn(seconds); ++i) {
            this->clock.Advance(Frame);
            TheWorld().Step(Frame);
        }
    }
    /// Frames until seconds of game time have passed (Step's clock).
    void StepFor(double seconds) { Step(FramesIn(seconds)); }
    static int FramesIn(double seconds) { return static_cast<int>(std::ceil(seconds / Frame - 1e-9)); }

    // ---- pages ----

    /// Asks the UI service for a page, as the buttons do.
    static void RequestPage(const Qorv::MessageParameters& parameters) {
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, parameters);
    }
    /// Asks for a page and steps a frame.
    void Request(const Qorv::MessageParameters& parameters) {
        RequestPage(parameters);
        Step();
    }

    // ---- lookups ----

    /// The first T under the world's roots, inactive objects included; nullptr without one.
    template <class T>
    T* Find() {
        return QorvEditionTest::FindComponent<T>(TheWorld());
    }
    /// The first T on an active object under the world's roots; nullptr without one.
    template <class T>
    T* FindActive() {
        for (Engine::SceneObject* root : TheWorld().Roots())
            if (T* found = root->GetComponentInChildren<T>(false)) return found;
        return nullptr;
    }
    /// The first object named name under the world's roots (a failure without one).
    Engine::SceneObject* Named(const std::string& name) {
        Engine::SceneObject* found = QorvEditionTest::FindNamed(TheWorld(), name);
        if (!found) ADD_FAILURE() << "no object " << name;
        return found;
    }
    /// The object at a path of child names below an object or a component's object (a failure
    /// without one).
    static Engine::SceneObject* Child(Engine::SceneObject* root, const std::string& path) {
        Engine::SceneObject* found = root ? root->Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    static Engine::SceneObject* Child(const Engine::Component* component, const std::string& path) {
        return Child(component ? component->Owner() : nullptr, path);
    }
    static Engine::SceneObject* Child(const Engine::Component& component, const std::string& path) {
        return Child(component.Owner(), path);
    }
    /// The text of an object's label, or "<no label>".
    static std::string TextOf(Engine::SceneObject* object) {
        const Engine::UI::Text* label = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return label ? label->GetText() : std::string("<no label>");
    }

    // ---- the pointer and the keys ----

    /// The centre of an object on the screen, in pixels.
    static glm::vec2 Centre(Engine::SceneObject* object) {
        return Engine::UI::RectTransform::Of(object)->ScreenRect().Center();
    }
    /// The pointer goes down on an object's centre, a frame passes, it goes up and a frame reads
    /// that; a button's press tween has not ended yet.
    void Click(Engine::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        const glm::vec2 at = Centre(target);
        Engine::UI::Input::Headless().Down(at);
        Step();
        Engine::UI::Input::Headless().Up(at);
        Step();
    }
    /// A tap on a shown object's centre, then frames until a button's press tween is over
    /// (PressFrames from the release on).
    void Tap(Engine::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->ActiveInHierarchy()) << target->Name() << " is not shown";
        const glm::vec2 at = Centre(target);
        Engine::UI::Input::Headless().Down(at);
        Step();
        Engine::UI::Input::Headless().Up(at);
        Step(PressFrames);
    }
    /// The pointer goes down at from, moves a little, then to to, a frame a move, goes up and a
    /// frame reads that.
    void Drag(glm::vec2 from, glm::vec2 to) {
        auto& pointer = Engine::UI::Input::Headless();
        pointer.Down(from);
        Step();
        pointer.Move(from + glm::vec2(30.0f, 30.0f));
        Step();
        pointer.Move(to);
        Step();
        pointer.Up(to);
        Step();
    }
    /// The back key, pressed and released.
    void Back() {
        Engine::UI::Input::Headless().Press("Cancel");
        Step();
        Engine::UI::Input::Headless().Release("Cancel");
        Step();
    }

    // ---- what the UI service passed on (each fixture subscribes heard) ----

    /// The messages of one kind heard, in order.
    std::vector<Qorv::MessageParameters> HeardOf(Qorv::Message message) const {
        std::vector<Qorv::MessageParameters> out;
        for (const auto& r : heard.received)
            if (r.message == message) out.push_back(r.parameters);
        return out;
    }
    /// How many messages of one kind were heard.
    size_t Heard(Qorv::Message message) const { return heard.Count(message); }
    /// The pages of the SetPage broadcasts heard, in order.
    std::vector<Qorv::Page> SetPages() const {
        std::vector<Qorv::Page> out;
        for (const Qorv::MessageParameters& parameters : HeardOf(Qorv::Message::SetPage))
            out.push_back(Qorv::ExtensionMethods::Get<Qorv::Page>(parameters, 0));
        return out;
    }

    /// Step advances the clock by a frame before each frame.
    bool clockFollowsFrames = false;
    QorvTest::BusWatcher heard{"Heard"};

private:
    Engine::World& TheWorld() { return Deref(this->world); }
    static Engine::World& Deref(Engine::World& world) { return world; }
    static Engine::World& Deref(const std::unique_ptr<Engine::World>& world) { return *world; }

    HeadlessStage stage;
    std::vector<std::string> expectedErrors;
};

} // namespace QorvShippedTest
