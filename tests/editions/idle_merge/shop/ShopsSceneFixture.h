#pragma once

// The shipped start scene with the base page open, headless, on a 1080 x 1920 canvas at scale 1:
// the shops, the level-up window and the congratulations as the game builds them from
// UI/Parts/Base/Shops.json. Taps are synthetic pointers at the centre of an object's screen
// rectangle; the clock and the frame are the test's. A test may add the ads service with the
// local ad provider switched on (every placement the shipped data names, an ad lasting 0.25 s).

#include "core/ExtensionsBase.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/ReferenceType.h"
#include "core/StaticType.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/ShippedComponents.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsContainer.h"
#include "services/ads/AdsIronSource.h"
#include "services/ads/AdsMediationSettings.h"
#include "services/ads/AdsPlacementBase.h"
#include "tests/core/CoreFixture.h"
#include "ui/pages/Window.h"

#include "tests/editions/idle_merge/NoDailyBonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace QorvShopsTest {

using namespace Qorv;
using Engine::SceneObject;

class ShopsScene : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;
    /// Frames after a tap by which a button's press tween has ended and its action has run.
    static constexpr int PressFrames = 12;

    ShopsScene() : previousAssets(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(QORV_SOURCE_DIR) / "assets");
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Screen::Headless().SetSize(1080, 1920);
        Engine::UI::Input::Headless().Reset();
        RegisterShippedGameComponents();
    }
    ~ShopsScene() override {
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
        Engine::Assets::SetRoot(previousAssets);
    }

    void SetUp() override {
        Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
        profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) world.Step(Frame);
        ASSERT_TRUE(profile->IsLoaded());
        QorvShippedTest::NoDailyBonusDue(*profile);
        profile->GetDatas<DataTutorials>(ReferenceType::Tutorials)
            ->GetItem<DataTutorial>("tutorials.main")
            ->SetIsCompleted(true);
        ExtensionsBase::AddSubscriber(StaticType::UI, &heard);
        Request({Page::Base});
        Step(2);
    }

    /// Every error line must hold one of the texts a test expects, and each of those must come.
    void TearDown() override {
        ExtensionsBase::RemoveSubscriber(StaticType::UI, &heard);
        for (const auto& entry : log.Entries()) {
            if (entry.level != Engine::LogLevel::Error) continue;
            const bool expected = std::any_of(expectedErrors.begin(), expectedErrors.end(), [&](const std::string& t) {
                return entry.text.find(t) != std::string::npos;
            });
            EXPECT_TRUE(expected) << "unexpected error: " << entry.text;
        }
        for (const std::string& text : expectedErrors)
            EXPECT_TRUE(log.Contains(text, Engine::LogLevel::Error)) << "missing error: " << text;
        if (profile) profile->OnApplicationQuit();
    }
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

    /// The ads service and the local provider, with local rewarded ads on. The mediation row has
    /// no count and order records (the shipped data has no longs): the two lookups say so.
    AdsIronSource* SwitchOnLocalAds() {
        ExpectError("'Longs' data 'longs.adslocal' was not found!");
        ExpectError("'Longs' data 'longs.adslocal.order' was not found!");
        SceneObject* object = world.CreateObject("Ads");
        auto* provider = object->AddComponent<AdsIronSource>();
        for (const char* id : {"shop_ship", "shop_close", "boost", "offline_x2", "random_bonus", "roulette"}) {
            AdsPlacementBase placement;
            placement.placementId = id;
            placement.logicType = AdsLogicType::IronSource;
            placement.type = AdType::Rewarded;
            provider->placementsList.push_back(placement);
        }
        provider->LocalNetwork().rewarded = {true, 0.25, true};
        auto* ads = object->AddComponent<AdsContainer>();
        AdsMediationSettings row;
        row.name = "local";
        row.staticType = StaticType::AdsIronSource;
        row.dataLongId = "longs.adslocal";
        row.dataLongOrderId = "longs.adslocal.order";
        ads->SetAdvertisements({row});
        Step();
        // The profile has loaded already: the mediation starts now.
        ads->Init();
        return provider;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(Frame);
    }
    /// Frames for seconds of game time, the wall clock moving along.
    void Wait(double seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / Frame - 1e-9));
        for (int i = 0; i < frames; ++i) {
            clock.Advance(Frame);
            world.Step(Frame);
        }
    }
    void Request(const MessageParameters& parameters) {
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, parameters);
        Step();
    }

    /// A tap at the centre of an object, then frames until a button's press tween is over.
    void Tap(SceneObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->ActiveInHierarchy()) << target->Name() << " is not shown";
        const glm::vec2 at = Engine::UI::RectTransform::Of(target)->ScreenRect().Center();
        Engine::UI::Input::Headless().Down(at);
        Step();
        Engine::UI::Input::Headless().Up(at);
        Step(PressFrames);
    }
    /// The object named name below the UI root (the first in tree order).
    SceneObject* Named(const std::string& name) {
        for (SceneObject* root : world.Roots())
            if (SceneObject* found = FindNamed(root, name)) return found;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    static SceneObject* FindNamed(SceneObject* object, const std::string& name) {
        if (object->Name() == name) return object;
        for (SceneObject* child : object->Children())
            if (SceneObject* found = FindNamed(child, name)) return found;
        return nullptr;
    }
    template <class T>
    T* Find() {
        for (SceneObject* root : world.Roots())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    static SceneObject* Child(const Engine::Component* component, const std::string& path) {
        SceneObject* found = component ? component->Owner()->Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    static std::string TextOf(SceneObject* object) {
        const Engine::UI::Text* label = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return label ? label->GetText() : std::string("<no label>");
    }

    DataResource& Resource(const std::string& id) {
        auto* record = profile->GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>(id);
        EXPECT_NE(record, nullptr) << id;
        return *record;
    }
    DataUnit& Unit(int level) {
        const std::string id = "units.ship" + std::string(level < 10 ? "00" : "0") + std::to_string(level);
        auto* unit = profile->GetDatas<DataUnits>(ReferenceType::Units)->GetItem<DataUnit>(id);
        EXPECT_NE(unit, nullptr) << id;
        return *unit;
    }
    /// Slots holding a ship of the kind, in any state.
    size_t SlotsHolding(const std::string& unitId) {
        DataSlots& board = profile->Slots();
        size_t count = 0;
        for (size_t i = 0; i < board.Items().size(); ++i)
            if (board.Slot(i)->UnitId() == unitId) ++count;
        return count;
    }
    /// The pages of the SetPage broadcasts heard so far, in order.
    std::vector<Page> SetPages() const {
        std::vector<Page> out;
        for (const auto& r : heard.received)
            if (r.message == Message::SetPage) out.push_back(ExtensionMethods::Get<Page>(r.parameters, 0));
        return out;
    }
    size_t Heard(Message message) const {
        return static_cast<size_t>(std::count_if(heard.received.begin(), heard.received.end(),
                                                 [message](const auto& r) { return r.message == message; }));
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    Engine::World world;
    ProfileTessarks* profile = nullptr;
    QorvTest::BusWatcher heard{"Heard"};

private:
    std::filesystem::path previousAssets;
    std::vector<std::string> expectedErrors;
};

} // namespace QorvShopsTest
