#pragma once

#include "action/weapons/contracts/IInteractiveReactor.h"
#include "core/types/Page.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

#include <cstdint>
#include <string>

namespace Qorv {
class IInteractiveBehaviour;
class IPickUpItem;
class IUnitController;
} // namespace Qorv

namespace Qorv::INTERACTIVES {

/// What using an interactive sets off. It registers with the interactives service when it starts
/// (which gives it its id) and listens to its interactive (its object's when none was set): a
/// Message::Use uses it. A use sets the animator's integer "parameter" to 1, withdraws
/// a one-time reactor and its interactive, and is announced by the service (Message::UsedReactor).
/// Designer fields: "animator", "parameter" ("State"), "oneTime" (false).
class InteractiveReactor : public SceneBehaviourBase, public IInteractiveReactor {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string parameter = "State";
    bool oneTime = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, animator);
        QORV_FIELD(v, parameter);
        QORV_FIELD(v, oneTime);
    }

    /// "[InteractiveReactor] " + the object's name.
    std::string Description() const override { return "[InteractiveReactor] " + Name(); }
    void SetDescription(const std::string&) override {}
    /// Message::Use uses the reactor with the first int as player id.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    int32_t ID() const override { return id; }
    void SetID(int32_t value) override { id = value; }
    std::string Name() const override { return Engine::Behaviour::Name(); }
    /// A use on this device: by the local player's unit, announced.
    void Use(int playerId) override { Apply(playerId, nullptr, true); }

    /// The use itself. unit is the unit of the player who used it (nullptr: the local player's,
    /// from the game manager); announce is false for a use replayed from the network, which must
    /// not be sent out again.
    virtual void Apply(int playerId, IUnitController* unit, bool announce);

    IInteractiveBehaviour* Interactive() const { return interactive.Get(); }
    void SetInteractive(IInteractiveBehaviour* value) { interactive.Reset(value); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    /// Withdraws the interactive and this reactor from the service.
    void Withdraw();
    /// Announces the use through the service.
    void Announce(int playerId);

    int32_t id = -1;
    Engine::Ref<IInteractiveBehaviour> interactive;
};

} // namespace Qorv::INTERACTIVES
