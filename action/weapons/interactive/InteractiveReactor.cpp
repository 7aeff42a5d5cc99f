/*
 * Carries a use from an interactive to its effect. At start the reactor takes its place in the
 * container service and subscribes to the interactive; from then on a Use message runs through
 * Reaction and Use into Apply. Apply is the step that derived reactors replace or extend, with
 * Withdraw and Announce as its building blocks.
 */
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
    // An interactive given through SetInteractive before the start is kept; the component lookup
    // only fills a gap.
    if (!interactive.Get()) interactive.Reset(Owner()->GetComponent<IInteractiveBehaviour>());
    if (IInteractiveContainer* container = Container()) container->AddReactor(this);
    if (IInteractiveBehaviour* i = interactive.Get()) i->AddSubscriber(this);
}

void InteractiveReactor::OnDestroyed() {
    // A one-time reactor that was used has already been removed by Withdraw, so the container gets
    // a second removal for it here.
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
    // By the time Announce passes on the id, the container has already been told to remove a
    // one-time reactor.
    if (oneTime) Withdraw();
    if (announce) Announce(playerId);
}

} // namespace Qorv::INTERACTIVES
