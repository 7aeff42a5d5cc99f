/*
 * Replaces the base use with a hand-over of the pick-up item, whose answer decides whether the
 * reactor is withdrawn and the use announced.
 */
#include "action/weapons/interactive/InteractiveReactorWeapon.h"

#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IInteractiveBehaviour.h"
#include "action/weapons/contracts/IPickUpItem.h"
#include "core/contracts/IGameManager.h"
#include "core/registry/ExtensionsBase.h"
#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"

namespace Qorv::INTERACTIVES {

using ExtensionMethods::Format;
using ExtensionMethods::FormatString;

void InteractiveReactorWeapon::Apply(int playerId, IUnitController* unit, bool announce) {
    Engine::Log::Info(Format("[{0}] use!", FormatString(Name(), "color:green")), this);
    if (!lookedUp) {
        // The flag, not the reference, records the search: an object without an IPickUpItem is
        // searched once, and its uses go straight on to Withdraw.
        lookedUp = true;
        pickUp.Reset(Owner()->GetComponent<IPickUpItem>());
    }
    if (IPickUpItem* item = pickUp.Get()) {
        // A unit passed in is kept, so a replayed use reaches that player's unit and not the local
        // one. Without a manager or a current unit controller, Interact gets nullptr.
        if (!unit)
            if (auto* manager = ExtensionsBase::Instance<IGameManager>(Qorv::StaticType::GameManager))
                unit = dynamic_cast<IUnitController*>(manager->Current());
        if (!item->Interact(unit)) return;
    }
    Withdraw();
    if (announce) Announce(playerId);
}

} // namespace Qorv::INTERACTIVES
