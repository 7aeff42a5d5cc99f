/*
 * Keeps the list of live cameras and moves the view between them. Cameras enter and leave through
 * Join and Leave, which look the switcher up in the service registry; tagged scene objects are
 * turned into further cameras at start and after a level load. A button press steps through the
 * list by index, and both index and pointer switching end in the same deactivate-then-activate
 * routine. Showing or hiding the switcher's own object decides whether the button has an effect,
 * and the disable callback returns the view to the main camera.
 */
#include "action/units/cameras/CameraSwitcher.h"

#include "action/units/cameras/SimpleCamera.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/text/ColoredDebug.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ButtonMessage.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"

#include <string_view>

namespace Qorv {

namespace {

std::string NameOf(const ICamera* camera) { return camera ? camera->Name() : std::string("NULL"); }

} // namespace

namespace CameraSwitching {

void Join(ICamera* camera) {
    if (auto* switcher = ExtensionsBase::Instance<ICameraSwitcher>(StaticType::CameraSwitcher)) switcher->AddCamera(camera);
}

void Leave(ICamera* camera) {
    if (auto* switcher = ExtensionsBase::Instance<ICameraSwitcher>(StaticType::CameraSwitcher))
        switcher->RemoveCamera(camera);
}

} // namespace CameraSwitching

std::string CameraSwitcher::Description() const { return "[CameraSwitcher] " + Name(); }

void CameraSwitcher::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void CameraSwitcher::OnCreated() { RegisterInstance(); }

void CameraSwitcher::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::SceneManager, this);
    FindSlots();
}

void CameraSwitcher::OnEnabled() { ColoredDebug::Log(Name() + " enable!", this, RichColor::Lime); }

// Runs as a result of the SetActive(false) calls in Reaction too. If the main camera has been
// removed, the pointer is null and the current camera is switched off with no successor.
void CameraSwitcher::OnDisabled() {
    ColoredDebug::Log(Name() + " disable!", this, RichColor::Lime);
    SwitchCameras(mainCamera.Get());
}

// The subscriptions last until here rather than until the object is hidden: a hidden switcher must
// still receive Destroy in order to show itself again.
void CameraSwitcher::OnDestroyed() {
    UnregisterInstance();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::SceneManager, this);
}

void CameraSwitcher::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Button:
        if (ButtonMessage::Read(parameters).Is(ButtonKey::SwitchCamera, ButtonMode::Down)) NextCamera(1);
        break;
    case Qorv::Message::Destroy:
        if (Owner()) Owner()->SetActive(true);
        break;
    case Qorv::Message::LevelLoaded:
        // Slots are searched again because a new level brings its own tagged objects, while the
        // switcher outlives the load.
        FindSlots();
        if (Owner()) Owner()->SetActive(false);
        break;
    case Qorv::Message::Respawn:
        if (Owner()) Owner()->SetActive(false);
        break;
    default:
        break;
    }
}

void CameraSwitcher::AddCamera(ICamera* camera) {
    // IndexOf makes registration idempotent, so a camera that joins by two routes still takes one
    // turn in the cycle.
    if (!camera || IndexOf(camera) >= 0) return;
    if (!dynamic_cast<const Engine::Object*>(camera)) {
        Engine::Log::Error(Description() + ": a camera that is not a scene component cannot be registered", this);
        return;
    }
    // Entries of destroyed cameras go first, so that indices count live cameras only.
    std::erase_if(cameras, [](const Engine::Ref<ICamera>& c) { return !c; });
    cameras.emplace_back(camera);
    // This only records the camera and does not call Activate. A main camera that registers later
    // replaces an earlier one in both references.
    if (camera->IsMain()) {
        currentCamera.Reset(camera);
        mainCamera.Reset(camera);
    }
}

// No other camera is activated in its place. With the current one cleared, IndexOf gives -1 and
// the next button press starts at index 0.
void CameraSwitcher::RemoveCamera(ICamera* camera) {
    if (!camera) return;
    std::erase_if(cameras, [camera](const Engine::Ref<ICamera>& c) { return !c || c.Get() == camera; });
    if (currentCamera.Get() == camera) currentCamera.Reset();
    if (mainCamera.Get() == camera) mainCamera.Reset();
}

std::vector<ICamera*> CameraSwitcher::Cameras() const {
    std::vector<ICamera*> out;
    for (const auto& c : cameras)
        if (ICamera* live = c.Get()) out.push_back(live);
    return out;
}

// Searches the same filtered list that SwitchCameras(int) indexes, so the two agree even when
// destroyed cameras still have entries.
int CameraSwitcher::IndexOf(const ICamera* camera) const {
    if (!camera) return -1;
    const std::vector<ICamera*> live = Cameras();
    for (size_t i = 0; i < live.size(); ++i)
        if (live[i] == camera) return static_cast<int>(i);
    return -1;
}

void CameraSwitcher::NextCamera(int direction) {
    // Button messages arrive while the switcher is hidden, so the active test has to be made here.
    if (!Owner() || !Owner()->ActiveInHierarchy() || Cameras().empty()) return;
    const int index = IndexOf(currentCamera.Get());
    Engine::Log::Info("Camera current: [" + std::to_string(index) + "] " + NameOf(currentCamera.Get()), this);
    SwitchCameras(index + direction);
}

void CameraSwitcher::SwitchCameras(int index) {
    const std::vector<ICamera*> live = Cameras();
    if (live.empty()) return;
    const int count = static_cast<int>(live.size());
    // With three cameras, 2 + 1 = 3 wraps to 0 and 0 - 1 = -1 wraps to 2. The wrap goes to an end
    // of the list and is not a modulo, so larger steps lose their remainder.
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    ICamera* next = live[static_cast<size_t>(index)];
    Engine::Log::Info("Camera next: [" + std::to_string(index) + "] " + next->Name(), this);
    SwitchCameras(next);
}

void CameraSwitcher::SwitchCameras(ICamera* camera) {
    // The old camera goes off before the new one comes on. With a single registered camera both
    // are the same object, and the reverse order would leave it switched off.
    if (ICamera* current = currentCamera.Get()) {
        Engine::Log::Info("Dectivate camera " + current->Name(), this);
        current->Activate(false);
    }
    currentCamera.Reset(camera);
    if (camera) {
        Engine::Log::Info("Activate camera " + camera->Name(), this);
        camera->Activate(true);
    }
}

void CameraSwitcher::FindSlots() {
    Engine::World* world = GetWorld();
    if (!world) return;
    for (Engine::SceneObject* slot : world->FindActiveWithTag(slotsTag)) CreateCameraInSlot(slot);
}

// Each component is added only when absent, so running this again over the same slot changes
// nothing. The culling mask is applied just to a camera created here; an existing one keeps its
// own.
void CameraSwitcher::CreateCameraInSlot(Engine::SceneObject* object) {
    if (!object) return;
    if (!object->GetComponent<Engine::Camera>()) {
        if (auto* camera = object->AddComponent<Engine::Camera>()) camera->SetCullingMask(cullingMask);
    }
    if (!object->GetComponent<SimpleCamera>()) {
        if (auto* simple = object->AddComponent<SimpleCamera>()) AddCamera(simple);
    }
}

} // namespace Qorv
