/*
 * Prepares a world in which window tests run on the real templates from the source tree. The
 * constructor redirects the asset root and registers the component types; BuildScreens then adds
 * the services and the canvas, and Instantiate makes a template under that canvas, so it has to
 * come after. The asset root is shared by the whole process, so the destructor puts the former one
 * back.
 */
#include "tests/editions/followers/ScreensFixture.h"

#include "content/ContentComponents.h"
#include "content/ObjectTemplate.h"
#include "content/ResourcesLoader.h"
#include "core/components/CoreComponents.h"
#include "data/DataComponents.h"
#include "editions/followers/FollowersComponents.h"
#include "engine/Assets.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectableComponents.h"
#include "tests/support/SourceDir.h"
#include "ui/UIComponents.h"
#include "ui/items/ItemsFactory.h"
#include "ui/pages/Window.h"

#include <filesystem>

namespace FollowersTest {

ScreensWorld::ScreensWorld() : previousAssets(Engine::Assets::Root().string()) {
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    Engine::UI::RegisterCanvasComponents();
    Engine::UI::RegisterSelectableComponents();
    Qorv::RegisterCoreComponents();
    Qorv::RegisterDataComponents();
    Qorv::RegisterContentComponents();
    Qorv::UI::RegisterUIComponents();
    Qorv::MABBEX::RegisterFollowersComponents();
}

ScreensWorld::~ScreensWorld() {
    // The profile gets its quit call while the world still exists, and the pointer is cleared
    // before the world goes.
    if (profile) profile->OnApplicationQuit();
    profile = nullptr;
    world.reset();
    Engine::Assets::SetRoot(previousAssets);
}

void ScreensWorld::BeforeProfile() { ui = world->CreateObject("UI")->AddComponent<StandInUI>(); }

void ScreensWorld::BuildScreens(const std::string& design) {
    Build(design);
    auto* factory = world->CreateObject("ItemsFactory")->AddComponent<Qorv::UI::ItemsFactory>();
    factory->pathToItems = "UI/Mabbex/Items";
    world->CreateObject("Loader")->AddComponent<Qorv::ResourcesLoader>();
    canvas = world->CreateObject("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
}

// Null means that the template did not load, no object was made, or the made object has no Window
// component.
Engine::Object* ScreensWorld::Instantiate(const std::string& path) {
    std::unique_ptr<Qorv::ObjectTemplate> made = Qorv::ObjectTemplate::Load(path);
    if (!made) return nullptr;
    Engine::SceneObject* object = made->Instantiate(*world, canvas);
    return object ? object->GetComponent<Qorv::UI::Window>() : nullptr;
}

void ScreensWorld::ExpectNoErrorLinesBut(const std::string& expected) const {
    // An empty text means no error is excused. It needs its own test, as find with an empty string
    // matches at 0 and would excuse every line.
    for (const auto& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Error && (expected.empty() || entry.text.find(expected) == std::string::npos))
            ADD_FAILURE() << entry.text;
}

} // namespace FollowersTest
