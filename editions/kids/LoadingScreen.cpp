/*
 * Runs a change of screen behind the curtain. Load starts two timed routines, the closing and a
 * longer-stop timeout, and whichever acts first makes the other one stale by raising its
 * generation number. Input is blocked in Load and released by LoadTrigger or by the timeout.
 */
#include "editions/kids/LoadingScreen.h"

#include "core/registry/ExtensionsBase.h"
#include "editions/kids/InputBlock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Qorv::ZIVIDA {

void LoadingScreen::Load(std::function<void()> onEndCallback) {
    SetColors();
    InputBlock::BlockInput();
    if (onEndCallback) action = std::move(onEndCallback);
    // Raising the number also disarms the timeout of an earlier Load.
    StartRoutine(Timeout(Engine::Ref<LoadingScreen>(this), inputBlockTimeout, ++timeoutGeneration));
    if (skipAnimation) {
        LoadTrigger();
        return;
    }
    // The closing starts again from the top: its covered moment is closeTime after this call.
    StartRoutine(Closing(Engine::Ref<LoadingScreen>(this), closeTime, ++closingGeneration));
}

void LoadingScreen::LoadTrigger() {
    // Raised before the callback runs, so that a Load made inside it starts routines with newer
    // numbers, which stay valid.
    ++timeoutGeneration;
    ++closingGeneration;
    // Taken first: the callback may start the next change of screen.
    std::function<void()> pending = std::move(action);
    // A moved-from std::function has an unspecified value; clearing it makes Pending() false.
    action = nullptr;
    if (pending) pending();
    InputBlock::UnblockInput();
}

void LoadingScreen::SetColors() {
    if (colorSets.empty()) return;
    const LoadingColorSet& set = colorSets[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(colorSets.size())))];
    // The shorter list decides: five shapes with three colours leave the last two as they were.
    for (size_t i = 0; i < objects.size() && i < set.colors.size(); ++i) {
        Engine::SceneObject* shape = objects[i].Get();
        if (!shape) continue;
        if (auto* image = shape->GetComponent<Engine::UI::Image>()) image->SetColor(set.colors[i]);
    }
}

void LoadingScreen::Run(std::function<void()> onEndCallback) {
    if (ExtensionsBase::Exists(Qorv::StaticType::LoadingScreen))
        if (auto* curtain = ExtensionsBase::Instance<LoadingScreen>(Qorv::StaticType::LoadingScreen)) {
            curtain->Load(std::move(onEndCallback));
            return;
        }
    if (onEndCallback) onEndCallback();
    // The caller may have blocked input before asking for the curtain, as a location tap does.
    InputBlock::UnblockInput();
}

Engine::Routine LoadingScreen::Closing(Engine::Ref<LoadingScreen> self, float seconds, unsigned generation) {
    co_await Engine::WaitSeconds{seconds > 0.0f ? seconds : 0.0f};
    // The curtain may have been destroyed during the wait, so it is looked up again.
    LoadingScreen* curtain = self.Get();
    if (curtain && curtain->closingGeneration == generation) curtain->LoadTrigger();
}

Engine::Routine LoadingScreen::Timeout(Engine::Ref<LoadingScreen> self, float seconds, unsigned generation) {
    co_await Engine::WaitSeconds{seconds > 0.0f ? seconds : 0.0f};
    LoadingScreen* curtain = self.Get();
    if (!curtain || curtain->timeoutGeneration != generation) co_return;
    Engine::Log::Warning(curtain->Description() + ": the curtain did not close within " + std::to_string(seconds) +
                             " s; the pending change of screen is dropped and touches are let through",
                         curtain);
    // With closeTime 6 and inputBlockTimeout 5, the closing still wakes a second later and must
    // find itself stale.
    ++curtain->closingGeneration;
    curtain->action = nullptr;
    InputBlock::UnblockInput();
}

} // namespace Qorv::ZIVIDA
