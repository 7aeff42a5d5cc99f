/*
 * Ties a unit to its brain, its settings holder and its stick axis, while derived controllers
 * spend the axis in their own physics steps. The brain is held weakly, so each use fetches it anew
 * and checks it for null.
 */
#include "action/units/controllers/StandaloneController.h"

#include "core/contracts/IGameManager.h"
#include "action/units/controllers/SettingsContainer.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"

namespace Qorv {

void StandaloneController::SetAI(IAI* value) {
    // Must come before the reference moves on, or the previous brain would keep this controller as
    // a subscriber.
    if (IAI* old = ai.Get(); old && old != value) old->RemoveSubscriber(this);
    ai.Reset(value);
    if (IAI* brain = ai.Get()) brain->AddSubscriber(this);
}

void StandaloneController::OnStarted() {
    if (IAI* brain = ai.Get()) brain->OnStarted();
}

void StandaloneController::OnFrame() {
    IAI* brain = ai.Get();
    if (!brain) return;
    // The count is tested before it grows, so the first frame with a brain ticks at once, then
    // frames 5, 10 and so on.
    if (frames++ % BrainTickPeriod == 0) brain->OnFrame();
}

void StandaloneController::OnDestroyed() {
    if (IAI* brain = ai.Get()) {
        // Unsubscribed first, so that nothing the brain sends while closing down comes back here.
        brain->RemoveSubscriber(this);
        brain->OnDestroyed();
    }
}

std::string StandaloneController::Name() const { return Owner() ? Owner()->Name() : std::string(); }

// The namespace is needed because this method hides the class of the same name.
ISettingsContainer* StandaloneController::SettingsContainer() { return Qorv::SettingsContainer::Of(Owner()); }

void StandaloneController::StoreIsMine(bool value) {
    isMine = value;
    if (value && ExtensionsBase::Exists(StaticType::GameManager))
        if (auto* manager = ExtensionsBase::Instance<IGameManager>(StaticType::GameManager)) manager->SetCurrent(this);
}

Qorv::Axis StandaloneController::StoreAxis(const MessageParameters& parameters) {
    const Qorv::Axis which = ExtensionMethods::Get<Qorv::Axis>(parameters, 0);
    const float value = ExtensionMethods::Get<float>(parameters, 0);
    if (which == Qorv::Axis::Vertical) axis.z = value;
    else if (which == Qorv::Axis::Horizontal) axis.x = value;
    return which;
}

} // namespace Qorv
