#pragma once

// The buttons, toggles and items tests: the UI framework fixture with the sound service of the
// router's tests (tests/ui/RouterFixture.h), a profile
// and a designer container over tables the test fills, a watcher of everything the UI service
// passes on, fresh stored settings and save parameters, a link
// opener that records instead of starting a browser, and the UI components registered.

#include "content/ObjectTemplate.h"
#include "content/SpriteAsset.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/contracts/ISounds.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/profile/Saves.h"
#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"
#include "tests/core/CoreFixture.h"
#include "tests/data/PriceDoubles.h"
#include "tests/flow/FlowFixture.h"
#include "tests/ui/RouterFixture.h"
#include "tests/ui/UiTestFixture.h"
#include "engine/ComponentRegistry.h"
#include "ui/items/IUIItem.h"
#include "ui/controls/LinkOpener.h"
#include "ui/controls/ILinkOpener.h"
#include "ui/UIBase.h"
#include "ui/UIComponents.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"
#include "ui/widgets/ItemHeader.h"

namespace QorvUiTest {

/// The resources loader: templates read from the assets, and a picture for every path asked for
/// as a SpriteAsset except those of missing. Records what was asked.
class PictureLoader : public Qorv::StaticBehaviour, public Qorv::IResourcesLoader {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ResourcesLoader; }
    Engine::Object* LoadAsset(std::string_view path, const std::type_info& type) override {
        asked.emplace_back(path);
        const std::string key = std::string(path) + "|" + type.name();
        if (auto found = assets.find(key); found != assets.end()) return found->second.get();
        std::unique_ptr<Engine::Object> made;
        if (type == typeid(Qorv::SpriteAsset) && !missing.count(std::string(path))) {
            Engine::UI::Sprite sprite;
            sprite.path = std::string(path);
            made = std::make_unique<Qorv::SpriteAsset>(sprite);
        } else if (type == typeid(Qorv::ObjectTemplate)) {
            made = Qorv::ObjectTemplate::Load(path);
        }
        if (!made) return nullptr;
        return (assets[key] = std::move(made)).get();
    }

    std::vector<std::string> asked;
    std::set<std::string> missing;
    std::map<std::string, std::unique_ptr<Engine::Object>> assets;
};

/// An item that keeps what it was given.
class RecordingItem : public Qorv::UI::UIBase, public Qorv::UI::IUIItem {
public:
    void Move(int index) override { moves.push_back(index); }
    void Initialize(const Qorv::MessageParameters& parameters) override {
        received.push_back(parameters);
        createdBeforeInitialize = Inited();
    }
    void DestroySelf() override { GetWorld()->Destroy(Owner()); }
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    Qorv::UIItemType ItemType() const override { return Qorv::UIItemType::ItemHeader; }

    std::vector<Qorv::MessageParameters> received;
    std::vector<int> moves;
    bool createdBeforeInitialize = false;
    int id = 0;
};

/// Records the links it is asked to open; installed while it lives.
class RecordingLinks : public Qorv::UI::ILinkOpener {
public:
    RecordingLinks() { Qorv::UI::LinkOpener::SetCurrent(this); }
    ~RecordingLinks() override { Qorv::UI::LinkOpener::SetCurrent(nullptr); }
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class UIControlsTest : public UiFrameworkTest {
protected:
    UIControlsTest() : previousSettings(Engine::Settings::SetCurrent(nullptr)) {
        Qorv::Saves::ResetInstance();
        Engine::UI::RegisterCanvasComponents();
        Engine::UI::RegisterSelectableComponents();
        Qorv::UI::RegisterUIComponents();
        Engine::ComponentRegistry::Register<RecordingItem>("RecordingItem");
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/ui/assets");
        UI().AddSubscriber(&watcher);
    }
    ~UIControlsTest() override {
        Qorv::Saves::ResetInstance();
        Engine::Settings::SetCurrent(std::move(previousSettings));
    }

    /// The sound service, made at the first call.
    SoundsService& Sounds() {
        if (!sounds) sounds = world.CreateObject("Sounds")->AddComponent<SoundsService>();
        return *sounds.Get();
    }
    /// The sound ids played so far.
    std::vector<int> SoundIds() { return Sounds().record.Ids(); }

    /// The profile service, made at the first call.
    QorvFlowTest::PlayerProfile& Profile() {
        if (!profile) profile = world.CreateObject("Profile")->AddComponent<QorvFlowTest::PlayerProfile>();
        return *profile.Get();
    }

    /// The designer container, made at the first call.
    QorvPriceTest::Container& Container() {
        if (!container) container = world.CreateObject("Container")->AddComponent<QorvPriceTest::Container>();
        return *container.Get();
    }

    /// The resources loader, made at the first call.
    PictureLoader& Loader() {
        if (!loader) loader = world.CreateObject("Loader")->AddComponent<PictureLoader>();
        return *loader.Get();
    }

    /// A template of tests/ui/assets, built in the world.
    SceneObject* Build(const std::string& path) {
        SceneObject* object = Engine::SceneLoader::Instantiate(world, path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }

    /// The messages the UI service passed on since the last call.
    std::vector<QorvTest::BusWatcher::Received> Heard() {
        std::vector<QorvTest::BusWatcher::Received> out = std::move(watcher.received);
        watcher.received.clear();
        return out;
    }

    /// The frame the world stepped last.
    static int64_t Frame() { return Engine::Time::FrameCount(); }

    std::unique_ptr<Engine::ISettingsStore> previousSettings;
    QorvTest::BusWatcher watcher{"UIWatcher"};
    RecordingLinks links;
    Engine::Ref<SoundsService> sounds;
    Engine::Ref<QorvFlowTest::PlayerProfile> profile;
    Engine::Ref<QorvPriceTest::Container> container;
    Engine::Ref<PictureLoader> loader;
};

} // namespace QorvUiTest
