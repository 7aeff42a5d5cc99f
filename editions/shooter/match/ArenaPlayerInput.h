#pragma once

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Qorv {

class FirstPersonCamera;
class IUnitController;

/// The player's input in the Arena's battle, on the player's eye: it hears the input service's
/// per-axis Message::Axis and its buttons, and passes them on to the unit's walker, turns the
/// look axes into the dictionary the eye camera reads, and hands the buttons to the weapon in hand
/// (so Fire1 fires it). The eye camera hears the input only through it. While held (the pointer
/// is free for a menu or a table) the walk stands still, the look does not turn and only the
/// buttons' releases pass, so a click on a menu fires nothing and nothing stays pressed.
class ArenaPlayerInput : public SceneBehaviourBase, public ISubscriber {
public:
    void Bind(IUnitController* unit, FirstPersonCamera* eye);
    void SetHeld(bool value) { held = value; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    std::string Description() const override { return "[ArenaPlayerInput]"; }
    void SetDescription(const std::string&) override {}

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Object> unit;
    Engine::Ref<FirstPersonCamera> eye;
    AxisDictionary look;
    bool held = false;
};

} // namespace Qorv
