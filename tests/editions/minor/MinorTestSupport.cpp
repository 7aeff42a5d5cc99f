/*
 * Runs a minor edition's scene without a window and lets a test drive it by frames, clicks and
 * object names. The fixture's constructor points the shared asset root at the source tree, resets
 * the shared headless screen and input and registers the components. Start then builds the world,
 * so Step, Click and Find, which dereference it, must come after Start. The destructor drops the
 * world and puts the shared state back for the next test.
 */
#include "tests/editions/minor/MinorTestSupport.h"

#include "action/ActionComponents.h"
#include "content/ContentComponents.h"
#include "core/components/CoreComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/utilities/ObjectUtilities.h"
#include "core/registry/StaticType.h"
#include "data/DataComponents.h"
#include "data/profile/ProfileBase.h"
#include "editions/minor/brindo/BrindoComponents.h"
#include "editions/minor/cards/CardsComponents.h"
#include "editions/minor/grottle/GrottleComponents.h"
#include "editions/minor/kestrum/KestrumComponents.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/effects/EffectComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SelectableComponents.h"
#include "flow/FlowComponents.h"
#include "tests/support/SourceDir.h"
#include "ui/UIComponents.h"

namespace QorvMinorTest {

// Text that does not parse, or parses to something other than an object, fails the test without
// stopping it: the caller gets an empty dictionary and carries on.
Engine::ValueDict Dict(std::string_view json) {
    std::optional<Engine::Value> parsed = Engine::Json::Parse(json);
    EXPECT_TRUE(parsed && parsed->AsDict()) << json;
    return parsed && parsed->AsDict() ? *parsed->AsDict() : Engine::ValueDict{};
}

// Must run before a scene is loaded. The headless and the window fixture both call it, so the same
// registrations repeat in a process that runs several tests.
void RegisterSceneComponents() {
    Engine::UI::RegisterCanvasComponents();
    Engine::UI::RegisterSelectableComponents();
    Engine::Audio::RegisterAudioComponents();
    Engine::RegisterEffectComponents();
    Engine::RegisterNavigationComponents();
    Engine::RegisterAnimationComponents();
    Engine::RegisterCameraComponents();
    Engine::RegisterPhysicsComponents();
    Engine::RegisterRenderComponents();
    Qorv::RegisterCoreComponents();
    Qorv::RegisterDataComponents();
    Qorv::RegisterContentComponents();
    Qorv::UI::RegisterUIComponents();
    Qorv::RegisterFlowComponents();
    Qorv::RegisterActionComponents();
    Qorv::RegisterCardsComponents();
    Qorv::KESTRUM::RegisterKestrumComponents();
    Qorv::GROTTLES::RegisterGrottleComponents();
    Qorv::BRINDO::RegisterBrindoComponents();
}

EditionScene::EditionScene() : previousAssets(Engine::Assets::Root()) {
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    Engine::UI::Screen::Headless().Reset();
    Engine::UI::Screen::Headless().SetSize(1920, 1080);
    Engine::UI::Input::Headless().Reset();
    RegisterSceneComponents();
}

EditionScene::~EditionScene() {
    // The world goes first, while the asset root, screen and input it ran with are still in place.
    world.reset();
    Engine::UI::Input::Headless().Reset();
    Engine::UI::Screen::Headless().Reset();
    Engine::Assets::SetRoot(previousAssets);
}

void EditionScene::Start(const std::string& name) {
    world = std::make_unique<Engine::World>();
    // The device and the physics step are set before the scene's objects exist. The fixed step
    // equals the frame, so the two advance at the same rate.
    Engine::Input::InputSystem::Of(*world).SetDevice(device);
    Engine::PhysicsWorld::Of(*world).SetFixedDeltaTime(static_cast<float>(Frame));
    ASSERT_FALSE(Engine::SceneLoader::LoadScene(*world, "scenes/" + name + ".json").empty()) << name;
    auto* profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileBase>(Qorv::StaticType::ProfileCommon);
    ASSERT_NE(profile, nullptr);
    // The loop ends on success or after 120 frames; the assertion below tells the two apart.
    for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
    ASSERT_TRUE(profile->IsLoaded());
    Step(2);
}

void EditionScene::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(Frame);
}

// Each change of the device gets a frame of its own, so the world sees the pointer at rest, the
// button held and the button released: three frames a click.
void EditionScene::Click(glm::vec2 at) {
    device->SetPointer(at);
    Step();
    device->PressMouse(Engine::Input::MouseButton::Left);
    Step();
    device->ReleaseMouse(Engine::Input::MouseButton::Left);
    Step();
}

// Searches one root's whole subtree before the next root, so a match deep under an earlier root
// wins over a later root of the same name.
Engine::SceneObject* EditionScene::Find(const std::string& name) const {
    for (Engine::SceneObject* root : world->Roots()) {
        if (root->Name() == name) return root;
        if (Engine::SceneObject* found = Qorv::ExtensionMethods::FindRecursively(root, name)) return found;
    }
    return nullptr;
}

} // namespace QorvMinorTest
