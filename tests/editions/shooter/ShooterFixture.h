#pragma once

// The shooter screens' tests: a world with the real page router (UIMain on a canvas), the shooter's
// components registered, a bus watcher on the router, in-memory stored settings, a temporary data
// folder, the assets of the source tree and, when asked, the player data (file store, designer container, profile) of a fresh
// player whose designer login default is empty. Frames are 1/60 s.

#include "action/weapons/contracts/IShopEntity.h"
#include "core/bus/ISubscriber.h"
#include "core/types/ItemShopType.h"
#include "data/contracts/WeaponSlot.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/ISettingsStore.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {
class EntitiesContainer;
class ItemShopController;
class Profile;
class ProfileBase;
class ShopEntity;
class StackController;
namespace UI {
class UIMain;
}
} // namespace Qorv

namespace QorvShooterTest {

/// Records every message it hears.
class Watcher : public Qorv::ISubscriber {
public:
    struct Received {
        Qorv::Message message;
        Qorv::MessageParameters parameters;
    };
    std::vector<Received> received;

    std::string Description() const override { return "[Watcher]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override;
    /// The parameters of every message of that kind, in order.
    std::vector<Qorv::MessageParameters> All(Qorv::Message message) const;
    size_t Count(Qorv::Message message) const { return All(message).size(); }
    void Clear() { received.clear(); }
};

/// A service of any type that only records what reaches its Reaction.
class RecordingService : public Qorv::StaticBehaviour {
public:
    Qorv::StaticType type = Qorv::StaticType::StaticPattern;
    Watcher heard;
    Qorv::StaticType StaticType() const override { return type; }
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        heard.Reaction(message, parameters);
    }
};

class ShooterFixture : public ::testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60.0;

    ShooterFixture();
    ~ShooterFixture() override;

    void Step(int frames = 1);
    void Seconds(double seconds);

    /// The router on a canvas named "UI" (started at the next frame), watched by watcher.
    Qorv::UI::UIMain& MakeRouter();
    /// The file store, a designer container with an empty login default and credits of
    /// 1000 and the data profile, stepped until it has loaded.
    Qorv::ProfileBase& MakePlayerData();
    /// The items factory over the shooter's templates (UI/Arena/Items).
    void MakeItemsFactory();
    /// The armoury of the hangar: the key-value profile with `slots` weapon places, the weapon
    /// stack (its places stored as startItems gives them on a fresh device), the entity database
    /// over the shop entities of `shop` and the item shop controller; started at the next frame.
    void MakeArmoury(int slots = 3, std::vector<int32_t> startItems = {});
    /// A shop entity of the test, offered by the database made after it.
    Qorv::ShopEntity& AddEntity(int32_t id, Qorv::ItemShopType kind, Qorv::ItemShopState state, int32_t cost = 100,
                                Qorv::WeaponSlot slot = Qorv::WeaponSlot::Primary);
    /// Stores the player data at once (the program does at quit).
    void SavePlayerData();
    /// The next run on this device: the world goes (the player data is written first), the stored
    /// settings stay, the save registry forgets its parameters; a new world is made.
    void Restart();

    /// Sends a message to the router's Reaction, as components do.
    static void Send(Qorv::Message message, const Qorv::MessageParameters& parameters = {});

    /// An object with a rectangle under parent (or a root), active.
    Engine::SceneObject* UIObject(const std::string& name, Engine::SceneObject* parent = nullptr);
    /// A component of T on a new UI object under the canvas (or parent).
    template <class T>
    T* Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return UIObject(name, parent ? parent : canvas)->AddComponent<T>();
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    std::unique_ptr<Engine::World> world;
    Watcher watcher;
    Engine::SceneObject* canvas = nullptr;
    Qorv::ProfileBase* data = nullptr;
    std::vector<std::shared_ptr<Qorv::IShopEntity>> shop;
    Qorv::Profile* profile = nullptr;
    Qorv::StackController* stack = nullptr;
    Qorv::EntitiesContainer* entities = nullptr;
    Qorv::ItemShopController* shopController = nullptr;

private:
    std::unique_ptr<Engine::ISettingsStore> previousStore;
    std::filesystem::path previousAssets;
};

} // namespace QorvShooterTest
