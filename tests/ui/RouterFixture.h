#pragma once

// The page router's and the windows' tests: a real router (UIMain) on a canvas, stand-ins of the
// services it and the windows ask (cursor, game state, scene, sounds), a bus watcher on the router
// and the asset root on tests/ui/assets, whose UI/Router folders hold the router's parts.

#include "core/bus/EventsQueue.h"
#include "core/contracts/ICursorController.h"
#include "core/contracts/IGameStateHandler.h"
#include "core/contracts/ISceneManager.h"
#include "core/contracts/ISounds.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Assets.h"
#include "engine/ui/CanvasComponents.h"
#include "tests/core/CoreFixture.h"
#include "tests/core/Doubles.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/UIComponents.h"
#include "ui/pages/UIMain.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

/// The sound service, recording what it is asked to play.
class SoundsService : public Qorv::StaticBehaviour, public Qorv::ISounds {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Sounds; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    Engine::Audio::AudioSource* Play(int id, const Qorv::MessageParameters& parameters) override {
        return record.Play(id, parameters);
    }
    Engine::Audio::AudioClip* GetClip(int) override { return nullptr; }
    Qorv::Testing::RecordingSounds record;
};

/// The cursor service, recording every flag.
class CursorService : public Qorv::StaticBehaviour, public Qorv::ICursorController {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CursorController; }
    void EnableCursor(bool enable) override { record.EnableCursor(enable); }
    Qorv::Testing::RecordingCursorController record;
};

/// The game-state service with a last page set by the test.
class GameStateService : public Qorv::StaticBehaviour, public Qorv::IGameStateHandler {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::GameStateHandler; }
    Qorv::Page LastPage() const override { return lastPage; }
    Qorv::Page lastPage = Qorv::Page::None;
};

/// The scene service: says whether a battle runs and broadcasts what the test makes it.
class SceneService : public Qorv::StaticBehaviour, public Qorv::ISceneManager {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SceneManager; }
    bool InBattle() const override { return inBattle; }
    bool inBattle = false;
};

class RouterTest : public UiFrameworkTest {
protected:
    RouterTest() {
        Engine::UI::RegisterCanvasComponents();
        Qorv::UI::RegisterUIComponents();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/ui/assets");
    }

    /// A router on a canvas named "UI" with a constant-pixel-size scaler, its fields set by
    /// configure before it is created; the watcher is subscribed. Not started yet.
    Qorv::UI::UIMain& MakeRouter(Qorv::UI::UIInstantiateMode mode,
                                 const std::function<void(Qorv::UI::UIMain&)>& configure = {}) {
        SceneObject* canvasObject = MakeCanvas("UI");
        canvasObject->SetActive(false);
        auto* scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        auto* made = canvasObject->AddComponent<Qorv::UI::UIMain>();
        made->mode = mode;
        made->pathToLoading = "UI/Router/Loading";
        made->pathToBase = "UI/Router/Base";
        made->pathToBattle = "UI/Router/Battle";
        made->pathToCommon = "UI/Router/Common";
        made->canvas = canvasObject->GetComponent<Engine::UI::Canvas>();
        made->root = canvasObject;
        made->canvasScaler = scaler;
        if (configure) configure(*made);
        canvasObject->SetActive(true);
        made->AddSubscriber(&watcher);
        router = made;
        return *made;
    }

    /// Sends a message to the router's own Reaction, as components do.
    static void Send(Qorv::Message message, const Qorv::MessageParameters& parameters = {}) {
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, message, parameters);
    }

    /// A service of type T on its own object.
    template <class T>
    T* Service(const std::string& name) {
        return Object(name)->AddComponent<T>();
    }

    /// The names of the router object's children that are not being destroyed.
    std::vector<std::string> Parts() const {
        std::vector<std::string> out;
        if (const Qorv::UI::UIMain* r = router.Get())
            for (const SceneObject* child : r->Owner()->Children())
                if (!child->IsDestroying()) out.push_back(child->Name());
        return out;
    }

    /// The pages of the SetPage messages the watcher received, in order.
    std::vector<Qorv::Page> SetPages() const {
        std::vector<Qorv::Page> out;
        for (const auto& r : watcher.received)
            if (r.message == Qorv::Message::SetPage)
                out.push_back(Qorv::ExtensionMethods::Get<Qorv::Page>(r.parameters, 0));
        return out;
    }

    QorvTest::BusWatcher watcher;
    Engine::Ref<Qorv::UI::UIMain> router;
};

} // namespace QorvUiTest
