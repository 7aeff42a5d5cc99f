#pragma once

#include "action/weapons/contracts/IInteractiveContainer.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qorv {
class IInteractiveBehaviour;
class IInteractiveReactor;
} // namespace Qorv

namespace Qorv::INTERACTIVES {

/// The interactives service (StaticType::InteractiveContainer): keeps the usable interactives,
/// highlights each frame the one nearest to the controlled unit within "interactiveDistance" (4;
/// the first listed of equal distances) and tells its subscribers Message::SetCurrentInteract
/// [its transform] (no parameters for none) whenever that changes. It numbers reactors in order of
/// registration and announces their uses with Message::UsedReactor (layout: core/bus/Message.h).
///
/// It hears Message::Choose (the first transform becomes the controlled unit), Button [Use, Down]
/// (the local player uses the highlighted interactive, with the player id of the unit's network
/// identity, 0 without one) and Message::UsedReactor heard from the network: replayed only when
/// the match master (StaticType::Master) validates it, for the named player's unit, and not
/// announced again.
///
/// When it starts it subscribes to the input service, the game manager and the match master, takes
/// the game manager's current unit as the controlled one and adds the master to its subscribers
/// (without one: "Subscriber is null! {Description}"). Registers when its object is created (and
/// keeps it across scene loads); unregisters when destroyed and leaves the UI service.
class InteractiveContainer : public SceneBehaviourBase, public IInteractiveContainer, public StaticService {
public:
    float interactiveDistance = 4.0f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, interactiveDistance); }

    /// "[InteractiveContainer] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::InteractiveContainer; }

    /// Message::UsedReactor to the subscribers.
    void UsedReactor(int id, int playerId) override;
    /// Gives the reactor the next id (0 first) and keeps it under it.
    void AddReactor(IInteractiveReactor* reactor) override;
    void RemoveReactor(IInteractiveReactor* reactor) override;
    /// Appends (one listed twice is listed twice).
    void AddInteractive(IInteractiveBehaviour* interactive) override;
    /// Moves the highlight to none first when it is the highlighted one; removes one entry.
    void RemoveInteractive(IInteractiveBehaviour* interactive) override;

    /// While locked the highlight does not follow the unit.
    void LockCurrent(bool value) { lockCurrent = value; }
    IInteractiveBehaviour* Current() const { return current.Get(); }
    Engine::SceneObject* Controller() const { return controller.Get(); }
    void SetController(Engine::SceneObject* value) { controller.Reset(value); }
    /// The listed interactives that live, in order.
    std::vector<IInteractiveBehaviour*> Interactives() const;
    /// The reactor of an id, or nullptr.
    IInteractiveReactor* Reactor(int id) const;

    /// The highlight moves to interactive (nullptr: none).
    void SetNewHighlighted(IInteractiveBehaviour* interactive);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ReplayFromNetwork(int id, int playerId);
    void UseCurrent();

    std::vector<Engine::Ref<IInteractiveBehaviour>> interactives;
    std::map<int32_t, Engine::Ref<IInteractiveReactor>> reactors;
    Engine::Ref<Engine::SceneObject> controller;
    Engine::Ref<IInteractiveBehaviour> current;
    bool lockCurrent = false;
    int32_t lastInteractiveId = -1;
};

} // namespace Qorv::INTERACTIVES
