/*
 * Holds weak lists of interactives and reactors and links them to the player, the input and the
 * network. OnFrame picks the nearest interactive and SetNewHighlighted makes it current; the Use
 * button then goes through UseCurrent to that same object. Reactor uses take two paths:
 * UsedReactor announces one to the subscribers, while a UsedReactor message that arrives goes
 * through ReplayFromNetwork, which looks up the id given by AddReactor and asks the master before
 * applying it.
 */
#include "action/weapons/interactive/InteractiveContainer.h"

#include "core/contracts/IGameManager.h"
#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IInteractiveBehaviour.h"
#include "action/weapons/contracts/IInteractiveReactor.h"
#include "action/weapons/interactive/InteractiveReactor.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ButtonMessage.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

namespace Qorv::INTERACTIVES {

using ExtensionMethods::Format;
using ExtensionMethods::FormatString;
using ExtensionMethods::Get;

namespace {

std::string NameOf(const IInteractiveBehaviour* interactive) { return interactive ? interactive->Name() : "NULL"; }

} // namespace

std::string InteractiveContainer::Description() const { return "[InteractiveContainer] " + Name(); }

void InteractiveContainer::OnCreated() { RegisterInstance(); }

void InteractiveContainer::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::GameManager, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Master, this);
    // A unit chosen before the subscription above sent no Choose to this object, so the current
    // one is asked for here.
    if (auto* manager = ExtensionsBase::Instance<IGameManager>(Qorv::StaticType::GameManager))
        if (IUnit* unit = manager->Current()) controller.Reset(unit->Transform());
    // Used reactors are announced to the match service.
    AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::Master));
}

void InteractiveContainer::OnDestroyed() {
    UnregisterInstance();
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) ui->RemoveSubscriber(this);
}

void InteractiveContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Message::UsedReactor: ReplayFromNetwork(Get<int>(parameters, 0), Get<int>(parameters, 1)); break;
    case Message::Choose:
        if (auto* transform = Get<Engine::SceneObject*>(parameters, 0)) controller.Reset(transform);
        break;
    case Message::Button:
        if (ButtonMessage::Read(parameters).Is(ButtonKey::Use, ButtonMode::Down)) UseCurrent();
        break;
    default: break;
    }
}

// Does nothing while no interactive is highlighted. The player id is looked up at each use, so it
// follows a change of the controlled unit.
void InteractiveContainer::UseCurrent() {
    IInteractiveBehaviour* interactive = current.Get();
    if (!interactive) return;
    int playerId = 0;
    if (Engine::SceneObject* unit = controller.Get())
        if (auto* identity = unit->GetComponent<INetPlayer>()) playerId = identity->PlayerID();
    interactive->Use(playerId);
}

void InteractiveContainer::ReplayFromNetwork(int id, int playerId) {
    IInteractiveReactor* reactor = Reactor(id);
    if (!reactor) return;
    // A use heard from the network counts only when the match master vouches for it.
    auto* master = ExtensionsBase::Instance<IMaster>(Qorv::StaticType::Master);
    if (!master || !master->ValidateReactorUse(id, playerId)) {
        Engine::Log::Warning(Format("{0}: a use of reactor {1} by player {2} was not validated and is ignored",
                                    Description(), id, playerId),
                             this);
        return;
    }
    // Stays null when the master finds no player for the id, or the player has no object or unit
    // controller; the validated use is applied even then.
    IUnitController* unit = nullptr;
    if (INetPlayer* player = master->GetPlayerByOwnerID(playerId))
        if (Engine::SceneObject* object = player->Transform()) unit = object->GetComponent<IUnitController>();
    // Apply is called on the concrete class, so another implementation of IInteractiveReactor only
    // gets the warning below. The false marks a replay, which is not announced again.
    if (auto* own = dynamic_cast<InteractiveReactor*>(reactor)) {
        own->Apply(playerId, unit, false);
        return;
    }
    Engine::Log::Warning(Format("{0}: reactor {1} cannot replay a use from the network", Description(), id), this);
}

void InteractiveContainer::UsedReactor(int id, int playerId) { Event(Message::UsedReactor, {id, playerId}); }

void InteractiveContainer::AddReactor(IInteractiveReactor* reactor) {
    if (!reactor) return;
    // The counter starts at -1 and only rises, so the first reactor gets 0 and the id of a removed
    // one is not given out again. ReplayFromNetwork finds reactors by this id, so the order of
    // registration decides which one a network use reaches.
    ++lastInteractiveId;
    reactor->SetID(lastInteractiveId);
    if (reactors.contains(lastInteractiveId) && reactors[lastInteractiveId].Get()) {
        Engine::Log::Error("Reactors already contains: " + std::to_string(lastInteractiveId) + "; " + reactor->Name(),
                           this);
        return;
    }
    reactors[lastInteractiveId].Reset(reactor);
}

void InteractiveContainer::RemoveReactor(IInteractiveReactor* reactor) {
    if (!reactor) return;
    auto it = reactors.find(reactor->ID());
    // The entry goes only if it holds this reactor or a dead one. If a reactor whose ID() is 3 is
    // removed while entry 3 holds another living reactor, that entry stays.
    if (it != reactors.end() && (it->second.Get() == reactor || !it->second.Get())) reactors.erase(it);
}

IInteractiveReactor* InteractiveContainer::Reactor(int id) const {
    auto it = reactors.find(id);
    return it != reactors.end() ? it->second.Get() : nullptr;
}

std::vector<IInteractiveBehaviour*> InteractiveContainer::Interactives() const {
    std::vector<IInteractiveBehaviour*> out;
    for (const auto& entry : interactives)
        if (IInteractiveBehaviour* i = entry.Get()) out.push_back(i);
    return out;
}

void InteractiveContainer::AddInteractive(IInteractiveBehaviour* interactive) {
    // Dead entries are dropped first, so the count logged below covers living ones. A null
    // argument adds nothing but is still logged, as "NULL".
    std::erase_if(interactives, [](const Engine::Ref<IInteractiveBehaviour>& e) { return !e.Get(); });
    if (interactive) interactives.emplace_back(interactive);
    Engine::Log::Info(Format("Add interactive: [{0}] now: [{1}]", FormatString(NameOf(interactive), "color:green"),
                             FormatString(std::to_string(interactives.size()), "color:white")),
                      this);
}

void InteractiveContainer::RemoveInteractive(IInteractiveBehaviour* interactive) {
    // Done while the object is still at hand, so that its highlight is switched off and the
    // subscribers hear that none is current. The next OnFrame may choose another.
    if (interactive && current.Get() == interactive) SetNewHighlighted(nullptr);
    // With the dead entries gone, a null argument matches nothing in the loop below.
    std::erase_if(interactives, [](const Engine::Ref<IInteractiveBehaviour>& e) { return !e.Get(); });
    for (auto it = interactives.begin(); it != interactives.end(); ++it)
        if (it->Get() == interactive) {
            interactives.erase(it);
            break;
        }
    Engine::Log::Info(Format("Remove interactive: [{0}] now: [{1}]", FormatString(NameOf(interactive), "color:green"),
                             FormatString(std::to_string(interactives.size()), "color:white")),
                      this);
}

void InteractiveContainer::OnFrame() {
    Engine::SceneObject* unit = controller.Get();
    // While locked or without a unit, the current highlight stays as it is and is not cleared.
    if (lockCurrent || !unit) return;
    const glm::vec3 from = unit->Position();
    IInteractiveBehaviour* nearest = nullptr;
    float best = 0.0f;
    for (const auto& entry : interactives) {
        IInteractiveBehaviour* interactive = entry.Get();
        if (!interactive || !interactive->Transform()) continue;
        const float distance = glm::distance(from, interactive->Transform()->Position());
        // The strict comparison keeps the earlier of two equals: distances 5, 3, 3 choose the
        // second entry. The test of nearest lets the first candidate in, whatever best holds.
        if (!nearest || distance < best) {
            nearest = interactive;
            best = distance;
        }
    }
    // Checking the nearest alone is enough, since the others are no closer. With the limit at 4, a
    // distance of exactly 4 still counts and 4.5 gives none.
    if (nearest && best > interactiveDistance) nearest = nullptr;
    SetNewHighlighted(nearest);
}

void InteractiveContainer::SetNewHighlighted(IInteractiveBehaviour* interactive) {
    IInteractiveBehaviour* old = current.Get();
    // OnFrame calls this each frame, so without the early return the log and the message would
    // repeat while nothing changes.
    if (interactive == old) return;
    Engine::Log::Info(Format("Set New: [{0}] was: [{1}]", FormatString(NameOf(interactive), "color:green"),
                             FormatString(NameOf(old), "color:yellow")),
                      this);
    if (old) old->SetHighlighted(false);
    // Set before the message goes out, so a subscriber that calls Current() while handling it gets
    // the new interactive.
    current.Reset(interactive);
    if (interactive) {
        interactive->SetHighlighted(true);
        Event(Message::SetCurrentInteract, {interactive->Transform()});
    } else {
        Event(Message::SetCurrentInteract, {});
    }
}

} // namespace Qorv::INTERACTIVES
