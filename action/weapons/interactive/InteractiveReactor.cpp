#include "action/weapons/interactive/InteractiveReactor.h"

#include "core/contracts/IGameManager.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IInteractiveBehaviour.h"
#include "action/weapons/contracts/IInteractiveContainer.h"
#include "action/weapons/contracts/IPickUpItem.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::INTERACTIVES {

using ExtensionMethods::Format;
using ExtensionMethods::FormatString;

namespace {

IInteractiveContainer* Container() {
    return ExtensionsBase::Instance<IInteractiveContainer>(Qorv::StaticType::InteractiveContainer);
}

} // namespace

void InteractiveReactor::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Message::Use) Use(ExtensionMethods::Get<int>(parameters, 0));
}

void InteractiveReactor::OnStarted() {
    if (!interactive.Get()) interactive.Reset(Owner()->GetComponent<IInteractiveBehaviour>());
    if (IInteractiveContainer* container = Container()) container->AddReactor(this);
    if (IInteractiveBehaviour* i = interactive.Get()) i->AddSubscriber(this);
}

void InteractiveReactor::OnDestroyed() {
    if (IInteractiveContainer* container = Container()) container->RemoveReactor(this);
}

void InteractiveReactor::Withdraw() {
    if (IInteractiveBehaviour* i = interactive.Get()) i->SetInteractable(false);
    if (IInteractiveContainer* container = Container()) container->RemoveReactor(this);
}

void InteractiveReactor::Announce(int playerId) {
    if (IInteractiveContainer* container = Container()) container->UsedReactor(id, playerId);
}

void InteractiveReactor::Apply(int playerId, IUnitController*, bool announce) {
    if (Engine::Animator* a = animator.Get()) a->SetInteger(parameter, 1);
    if (oneTime) Withdraw();
    if (announce) Announce(playerId);
}

void InteractiveReactorSetPage::Apply(int playerId, IUnitController* unit, bool announce) {
    InteractiveReactor::Apply(playerId, unit, announce);
    // A page of another player's use is not opened here.
    if (announce) ExtensionsBase::Reaction(Qorv::StaticType::UI, Message::RequestPage, {page});
}

void InteractiveReactorWeapon::Apply(int playerId, IUnitController* unit, bool announce) {
    Engine::Log::Info(Format("[{0}] use!", FormatString(Name(), "color:green")), this);
    if (!lookedUp) {
        lookedUp = true;
        pickUp.Reset(Owner()->GetComponent<IPickUpItem>());
    }
    if (IPickUpItem* item = pickUp.Get()) {
        if (!unit)
            if (auto* manager = ExtensionsBase::Instance<IGameManager>(Qorv::StaticType::GameManager))
                unit = dynamic_cast<IUnitController*>(manager->Current());
        if (!item->Interact(unit)) return;
    }
    Withdraw();
    if (announce) Announce(playerId);
}

} // namespace Qorv::INTERACTIVES
