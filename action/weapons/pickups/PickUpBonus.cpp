/*
 * Turns a touch on a bonus into an impact and hands it to a matching buff interactor on the
 * toucher. The start settles the kind, the interactor kind and the numbers, either from the
 * designer's fields or from the stored record. Each touch then reads them again to build a fresh
 * impact.
 */
#include "action/weapons/pickups/PickUpBonus.h"

#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/IBuffInteractor.h"
#include "action/weapons/contracts/IImpact.h"
#include "action/weapons/contracts/IPickUpSettings.h"
#include "action/weapons/contracts/IPickUpStorage.h"
#include "action/weapons/pickups/ImpactFactory.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

void PickUpBonus::OnStarted() {
    // Overwrites the designer's value, so an accepted touch deactivates the object.
    setActiveAfterInteract = true;
    // A kind set by the designer skips the lookup, so interactorType and the container's numbers
    // are used as they stand.
    if (type != ImpactType::None) return;
    auto* storage = ExtensionsBase::Instance<IPickUpStorage>(Qorv::StaticType::PickUpStorage);
    IPickUpSettings* record = storage ? storage->GetSettings(Name()) : nullptr;
    if (!record) {
        Engine::Log::Warning(Description() + ": no bonus settings of this name", this);
        return;
    }
    type = record->Type();
    interactorType = record->InteractorType();
    if (auto* container = Owner()->GetComponent<ISettingsContainer>()) container->SetSettings(record->Settings());
}

bool PickUpBonus::Interact(Engine::Collider& other) {
    IBuffInteractor* interactor = nullptr;
    for (IBuffInteractor* each : other.Owner()->GetComponentsInChildren<IBuffInteractor>())
        if (each->Type() == interactorType) {
            interactor = each;
            break;
        }
    // False makes OnTouchEnter stop before its messages, so the bonus stays collectable.
    if (!interactor) return false;

    auto* container = Owner()->GetComponent<ISettingsContainer>();
    Settings* numbers = container ? container->GetSettings() : nullptr;
    // The order is the contract with the factory: kind, numbers, then the duration and the count
    // where those settings exist.
    MessageParameters parameters{type, numbers};
    if (numbers && numbers->Contains(SettingName::Duration))
        parameters.Add(numbers->Item(SettingName::Duration)->current);
    // The cast drops the fraction: 3.9 becomes 3.
    if (numbers && numbers->Contains(SettingName::Count))
        parameters.Add(static_cast<int>(numbers->Item(SettingName::Count)->current));
    std::shared_ptr<IImpact> impact = ImpactFactory::CreateImpact(parameters);
    // A bonus that gave nothing stays on the ground.
    if (!impact) return false;
    // The interactor gets a bare pointer and the local reference ends on return. An impact that
    // must last longer needs another owner, such as the shared pointer TimerChanger::Run holds.
    interactor->Interact(impact.get());
    return true;
}

} // namespace Qorv
