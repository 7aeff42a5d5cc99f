/*
 * Turns Cursor button messages from the input service into changes of pointer lock and visibility.
 * Starting subscribes to the service, Reaction filters what arrives, EnableCursor applies it, and
 * destruction ends the subscription.
 */
#include "action/units/CursorController.h"

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ISceneManager.h"
#include "core/bus/Message.h"
#include "core/bus/ButtonMessage.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"

namespace Qorv {

void CursorController::EnableCursor(bool enable) {
    // Returns before the warning, so phones log nothing either.
    if (Engine::Platform::Platform::Current().Kind() == Engine::Platform::PlatformKind::Mobile) return;
    Engine::Log::Warning(std::string("EnableCursor: ") + (enable ? "True" : "False"));
    Engine::Input::InputSystem* system = Engine::Input::InputSystem::Current();
    if (!system) return;
    system->SetCursorLock(enable ? Engine::Input::CursorLockMode::Confined : Engine::Input::CursorLockMode::Locked);
    system->SetCursorVisible(enable);
}

void CursorController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Message::Button) return;
    const auto [key, mode] = ButtonMessage::Read(parameters);
    if (key != ButtonKey::Cursor) return;
    ISceneManager* sceneManager = Scenes();
    if (!sceneManager || !sceneManager->InBattle()) return;
    // Press, which the input controller sends on each frame the button is held, matches neither
    // branch, so the lock is set once per change.
    if (mode == ButtonMode::Down) EnableCursor(true);
    else if (mode == ButtonMode::Up) EnableCursor(false);
}

void CursorController::OnStarted() {
    IStatic* service = ExtensionsBase::Instance(Qorv::StaticType::Input);
    if (!service) return;
    service->AddSubscriber(this);
    // Remembered so that destruction unsubscribes from this same service.
    input.Reset(service);
}

void CursorController::OnDestroyed() {
    // The reference reads as empty if the service was destroyed first.
    if (IStatic* service = input.Get()) service->RemoveSubscriber(this);
    input.Reset(nullptr);
    StaticBehaviour::OnDestroyed();
}

ISceneManager* CursorController::Scenes() { return Cached<ISceneManager>(scenes, Qorv::StaticType::SceneManager); }

} // namespace Qorv
