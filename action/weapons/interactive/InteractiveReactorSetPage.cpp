#include "action/weapons/interactive/InteractiveReactorSetPage.h"

#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IInteractiveBehaviour.h"
#include "action/weapons/contracts/IPickUpItem.h"
#include "core/registry/ExtensionsBase.h"

namespace Qorv::INTERACTIVES {

void InteractiveReactorSetPage::Apply(int playerId, IUnitController* unit, bool announce) {
    InteractiveReactor::Apply(playerId, unit, announce);
    // A page of another player's use is not opened here.
    if (announce) ExtensionsBase::Reaction(Qorv::StaticType::UI, Message::RequestPage, {page});
}

} // namespace Qorv::INTERACTIVES
