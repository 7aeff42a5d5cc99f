#pragma once

#include "action/units/loading/UnitLoaderBase.h"

namespace Qorv {

/// The ship units' loader (StaticType::UnitsLoader, in the ship edition's scene instead of the
/// soldiers' one). Equipping a ship (PrepareUnitModelToControl) runs, in order: animation
/// (handler and ToonSoldiers animator system), rigid body (rotation frozen, mass 75, interpolated),
/// colliders (a body sphere of radius 1.9, the "Head" trigger), settings (Speed (10, 10, 10),
/// Accelerate (3000, 3000, 3000), Turn (1, 1, 1), HP (0, 100, 100)), a ship controller, hit points,
/// network identity (team 0 for the local ship, 1 for others) and inventory; no weapon. The local
/// ship keeps itself and a new battle camera across scene loads, is announced, goes to the layer
/// "Player" and gets a buff interactor of the unit kind; another ship goes to "Unit_Enemy" with a
/// brain (BotBrains). Message::NextUnit [direction] shows the next ship on the base screen.
class ShipsLoader : public UnitLoaderBase {
public:
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// None: ships are not made on request.
    Engine::SceneObject* Create(int, bool, IAI*) override { return nullptr; }
    void Select() override;
    /// The ship after (direction > 0) or before the current one, wrapping at both ends, at the
    /// base point, as the new current unit.
    void Next(int direction);
    void PrepareUnitModelToControl(Engine::SceneObject* unit, bool isMine);
    /// Equips a spawned scene object as a bot ship.
    void PrepareModelToSpawn(Engine::SceneObject* model) override;
};

} // namespace Qorv
