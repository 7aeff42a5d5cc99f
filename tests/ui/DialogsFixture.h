#pragma once

// The generic dialogs' tests: the real page router (no UI parts) with the sound, events queue and
// game-state services, the shipped window templates of assets/UI/Windows built under it, the
// tween service, a profile over player collections the test fills, a resources loader that finds
// a picture for every path, an analytics service and a link opener that records.

#include "core/bus/EventsQueue.h"
#include "core/contracts/ILocalization.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/DataBool.h"
#include "data/player/DataBools.h"
#include "data/player/DataLong.h"
#include "data/player/DataLongs.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/player/DataString.h"
#include "data/player/DataStrings.h"
#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/SelectableComponents.h"
#include "tests/data/PriceDoubles.h"
#include "tests/flow/FlowFixture.h"
#include "tests/ui/RouterFixture.h"
#include "tests/ui/UIControlsFixture.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

/// A localization service over a fixed table; unknown keys are not translated.
class TableLocalization : public Qorv::StaticBehaviour, public Qorv::UI::ILocalization {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Localization; }
    bool TryLocalize(std::string_view key, std::string& value) override {
        auto found = texts.find(std::string(key));
        if (found == texts.end()) return false;
        value = found->second;
        return true;
    }
    std::vector<Qorv::SystemLanguage> GetAvailableLanguages() override { return {}; }
    void SetSystemLanguage(Qorv::SystemLanguage) override {}

    std::map<std::string, std::string> texts;
};

class DialogsTest : public RouterTest {
protected:
    DialogsTest() {
        Engine::UI::RegisterSelectableComponents();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    }

    void SetUp() override {
        sounds = Service<SoundsService>("Sounds");
        queue = Service<Qorv::EventsQueue>("Queue");
        gameState = Service<GameStateService>("GameState");
        Tweens();
        MakeRouter(Qorv::UI::UIInstantiateMode::None, [](Qorv::UI::UIMain& r) {
            r.pathToLoading.clear();
            r.pathToBase.clear();
            r.pathToBattle.clear();
            r.pathToCommon.clear();
        });
        Step();
    }

    /// The shipped template UI/Windows/<name>.json built under the router, started; its root's T.
    /// The template builds without a warning.
    template <class T>
    T& Build(const std::string& name) {
        const size_t problems = log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error);
        SceneObject* root = Engine::SceneLoader::Instantiate(world, "UI/Windows/" + name + ".json", router->Owner());
        EXPECT_NE(root, nullptr) << name;
        T* made = root ? root->GetComponent<T>() : nullptr;
        EXPECT_NE(made, nullptr) << name;
        Step();
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), problems) << name;
        return *made;
    }

    /// The engine button at path below the component's object.
    static Engine::UI::Button* ButtonAt(const Engine::Component& root, const std::string& path) {
        SceneObject* object = root.Owner()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Engine::UI::Button>() : nullptr;
    }

    /// Clicks the button and steps until its press tween is over.
    void Click(Engine::UI::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
        Step(10);
    }

    /// The received messages of one kind, in order.
    std::vector<Qorv::MessageParameters> HeardOf(Qorv::Message message) const {
        std::vector<Qorv::MessageParameters> out;
        for (const auto& r : watcher.received)
            if (r.message == message) out.push_back(r.parameters);
        return out;
    }

    /// The profile service, made at the first call.
    QorvFlowTest::PlayerProfile& Profile() {
        if (!profile) profile = Service<QorvFlowTest::PlayerProfile>("Profile");
        return *profile.Get();
    }

    /// A player record of the collection, with the profile knowing the collection.
    template <class T>
    T* Record(Qorv::DataCollection& collection, const std::string& id) {
        Profile().collections[collection.ReferenceType()] = &collection;
        return QorvPriceTest::AddRecord<T>(collection, id);
    }

    Engine::Ref<SoundsService> sounds;
    Engine::Ref<Qorv::EventsQueue> queue;
    Engine::Ref<GameStateService> gameState;
    Engine::Ref<QorvFlowTest::PlayerProfile> profile;
    RecordingLinks links;
};

} // namespace QorvUiTest
