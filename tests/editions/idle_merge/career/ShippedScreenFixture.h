#pragma once

// The shipped start scene on the base page, headless, for the career, quests and floating-bonus
// tests: a new player (the main tutorial done) on the board screen, a 1080 x 1920 screen at scale
// 1, and the headless pointer and keyboard. Every error line fails the test unless it is expected.

#include "tests/core/CoreFixture.h"

#include "core/ExtensionsBase.h"
#include "core/IUI.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/ReferenceType.h"
#include "core/StaticType.h"
#include "data/player/DataCollection.h"
#include "data/player/DataResource.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/ShippedComponents.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include "tests/editions/idle_merge/NoDailyBonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace QorvCareerTest {

using namespace Qorv;

class ShippedScreen : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;
    /// Frames after a tap by which a button's press tween has ended and its action has run.
    static constexpr int PressFrames = 12;

    void SetUp() override {
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(QORV_SOURCE_DIR) / "assets");
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Screen::Headless().SetSize(1080, 1920);
        Engine::UI::Input::Headless().Reset();
        RegisterShippedGameComponents();
        world = std::make_unique<Engine::World>();
        Engine::SceneLoader::LoadScene(*world, "scenes/Tessarks.json");
        BeforeProfile();
        profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
        ASSERT_TRUE(profile->IsLoaded());
        QorvShippedTest::NoDailyBonusDue(*profile);
        profile->GetDatas<DataTutorials>(ReferenceType::Tutorials)
            ->GetItem<DataTutorial>("tutorials.main")
            ->SetIsCompleted(true);
        ExtensionsBase::AddSubscriber(StaticType::UI, &heard);
        Request({Page::Base});
        Step(2);
    }

    void TearDown() override {
        for (const auto& entry : log.Entries()) {
            if (entry.level != Engine::LogLevel::Error) continue;
            const bool expected = std::any_of(expectedErrors.begin(), expectedErrors.end(), [&](const std::string& t) {
                return entry.text.find(t) != std::string::npos;
            });
            EXPECT_TRUE(expected) << "unexpected error: " << entry.text;
        }
        if (profile) profile->OnApplicationQuit();
        ExtensionsBase::RemoveSubscriber(StaticType::UI, &heard);
        world.reset();
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
        Engine::Assets::SetRoot(previousAssets);
    }

    /// Services a test adds to the scene before the profile loads.
    virtual void BeforeProfile() {}
    /// An error line holding text is part of the test.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

    template <class T>
    T* Find() {
        for (Engine::SceneObject* root : world->Roots())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(Frame);
    }
    /// Frames until seconds have passed, the wall clock moving along.
    void Wait(double seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / Frame - 1e-9));
        for (int i = 0; i < frames; ++i) {
            clock.Advance(Frame);
            world->Step(Frame);
        }
    }
    void Request(const MessageParameters& parameters) {
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, parameters);
        Step();
    }
    /// The page of the last SetPage the UI service passed on (windows also send SetPage to it
    /// directly, which the router passes on without taking the page as its own).
    Page CurrentPage() const {
        for (auto r = heard.received.rbegin(); r != heard.received.rend(); ++r)
            if (r->message == Message::SetPage) return ExtensionMethods::Get<Page>(r->parameters, 0);
        return Page::None;
    }
    /// The SetPage broadcasts heard, as [page, ...] parameter lists.
    std::vector<MessageParameters> SetPages() const {
        std::vector<MessageParameters> out;
        for (const auto& r : heard.received)
            if (r.message == Message::SetPage) out.push_back(r.parameters);
        return out;
    }

    /// Down and up at the centre of target, without waiting for the press.
    void Click(Engine::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        const glm::vec2 at = Engine::UI::RectTransform::Of(target)->ScreenRect().Center();
        Engine::UI::Input::Headless().Down(at);
        Step();
        Engine::UI::Input::Headless().Up(at);
        Step();
    }
    /// A tap, then frames until a button's press tween is over.
    void Tap(Engine::SceneObject* target) {
        Click(target);
        Step(PressFrames);
    }
    /// The object at a path of child names below root.
    static Engine::SceneObject* At(Engine::SceneObject* root, const std::string& path) {
        Engine::SceneObject* found = root ? root->Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    static std::string TextOf(Engine::SceneObject* object) {
        const Engine::UI::Text* label = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return label ? label->GetText() : std::string("<no label>");
    }

    DataResource* Resource(const char* id) {
        return profile->GetDatas<DataCollection>(ReferenceType::Resources)->GetItem<DataResource>(id);
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    std::unique_ptr<Engine::World> world;
    ProfileTessarks* profile = nullptr;
    QorvTest::BusWatcher heard{"Heard"};

private:
    std::vector<std::string> expectedErrors;
    std::filesystem::path previousAssets;
};

} // namespace QorvCareerTest
