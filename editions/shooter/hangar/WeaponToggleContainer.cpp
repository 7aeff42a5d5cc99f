/*
 * Points the inherited toggle choice at a save chain that depends on the unit and the slot.
 * UseUnit builds the chain and Load reads through it, so UseUnit has to come first, both at start
 * and on a unit change.
 */
#include "editions/shooter/hangar/WeaponToggleContainer.h"

#include "core/registry/ExtensionsBase.h"
#include "data/profile/IProfile.h"
#include "data/profile/Profile.h"
#include "data/profile/SaveInt.h"
#include "data/profile/Saves.h"
#include "engine/Log.h"
#include "engine/ui/Toggle.h"

#include <memory>
#include "editions/shooter/ShooterService.h"

namespace Qorv::UI {

void WeaponToggleContainer::OnStarted() {
    auto* profile = ShooterService<Profile>(Qorv::StaticType::Profile);
    UseUnit(profile ? profile->UnitID() : 0);
    // The base starts only after the chain is set, so what it reads through Parameter() belongs to
    // this unit.
    ToggleContainer::OnStarted();
}

void WeaponToggleContainer::UseUnit(int unitId) {
    unit = unitId;
    auto chain = std::make_shared<SaveInt>(SaveKey::Unit, unitId);
    chain->SetDepth(std::make_shared<SaveInt>(saveKey, static_cast<int32_t>(slot)));
    // Each SetDepth call extends the chain at its end, so the order of the calls shapes the key;
    // the last link carries the index itself.
    chain->SetDepth(std::make_shared<SaveInt>(saveKey, current));
    SetParameter(chain);
}

void WeaponToggleContainer::Load() {
    if (toggles.empty()) return;
    // The base holds a stored index to the toggles there are; a choice that no longer exists is
    // told apart here and falls back to the first toggle.
    const SaveValue stored = Saves::Get(Parameter());
    const int32_t* index = std::get_if<int32_t>(&stored);
    // With 3 toggles, 0 to 2 pass, while -1 or 3 is replaced. A stored value that is not an
    // int32_t skips this check and is left to the base.
    if (index && (*index < 0 || *index >= static_cast<int32_t>(toggles.size()))) {
        Engine::Log::Warning(Description() + ": the stored choice " + std::to_string(*index) + " of unit " +
                                 std::to_string(unit) + " is not among the " + std::to_string(toggles.size()) +
                                 " weapons; the first is taken",
                             this);
        Parameter()->SetValue(int32_t{0});
        // Saving the 0 makes the next load find a valid index, so the warning is not repeated.
        Saves::Set(Parameter());
    }
    ToggleContainer::Load();
}

void WeaponToggleContainer::SelectToggle(int index) { Event(message, MessageParameters(index, slot)); }

void WeaponToggleContainer::Reaction(Qorv::Message received, const MessageParameters& parameters) {
    if (received != Qorv::Message::ZindleChase || message != Qorv::Message::WeaponChase) return;
    // Stopping the pending change means that of several units announced within one frame only the
    // last is loaded.
    unitChange.Stop();
    unitChange = StartRoutine(ChangeUnitAtEndOfFrame(Engine::Ref<WeaponToggleContainer>(this),
                                                     ExtensionMethods::Get<int>(parameters, 0)));
}

Engine::Routine WeaponToggleContainer::ChangeUnitAtEndOfFrame(Engine::Ref<WeaponToggleContainer> self, int unitId) {
    co_await Engine::EndOfFrame{};
    // The container may be destroyed during the wait, so it is looked up again only after
    // resuming.
    if (WeaponToggleContainer* container = self.Get()) {
        container->UseUnit(unitId);
        container->Load();
    }
}

} // namespace Qorv::UI
