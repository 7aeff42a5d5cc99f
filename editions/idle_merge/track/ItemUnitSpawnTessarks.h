#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv {

class DataSlot;
class DataUnit;
class Way;
class Waypoint;

/// A ship sailing on a lane of the track (item kind ItemUnitSpawn), for one Busy board slot. It
/// loops through the lane's waypoints in their order, back to the first after the last, facing
/// the way it sails. At the earning waypoint (WaypointType::Finish) its slot is paid the gold of
/// the time since its last pay (DataSlot::Earning) and Message::Earnings goes to the UI; at the
/// cargo waypoint (WaypointType::Start) it takes cargo: the cargo effect plays where it is and
/// comes back to the ship after delayCargo / speed seconds.
///
/// The ship moves speed x the ship kind's current speed (boosts included) UI units a second in
/// the frame of its parent; a waypoint counts as reached when the ship comes within half the
/// width of its picture, or passes it within one frame. A ship whose slot left the board, was
/// called back or holds another ship stands still and earns nothing; the track takes it off.
///
/// Initialize [DataSlot*, Way*, bool restored]: a restored ship (one the track finds sailing when
/// it is built) is placed without the placing effect. Named "ItemUnitTessarks [<ship id>_<slot
/// id>]". Move does nothing; ID is a plain number.
///
/// Designer fields after UIBase's: "icon" (the ship's picture: the kind's iconAction; its width
/// sets the reach), "level" (text), "speed" (100), "soundGetEarningOnWay" (3),
/// "soundGetCargoOnWay" (3), "effectGetEarningOnWay" (3), "effectGetCargo" (6), "effectTrail"
/// (9), "effectPutUnitToWay" (2), "delayMovement" (0.15 s of stillness after creation),
/// "delayCargo" (0.6 s at speed 1), "cargo" (the cargo picture, shown while sailing towards
/// larger x; optional).
class ItemUnitSpawnTessarks : public UI::UIItem,
                              public Engine::UI::IPointerClickHandler,
                              public Engine::UI::IPointerDownHandler,
                              public Engine::UI::IPointerUpHandler {
public:
    /// Seconds the cargo takes to come back to the ship.
    static constexpr float CargoReturnSeconds = 0.4f;

    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> level;
    float speed = 100.0f;
    int soundGetEarningOnWay = 3;
    int soundGetCargoOnWay = 3;
    int effectGetEarningOnWay = 3;
    int effectGetCargo = 6;
    int effectTrail = 9;
    int effectPutUnitToWay = 2;
    float delayMovement = 0.15f;
    float delayCargo = 0.6f;
    Engine::Ref<Engine::SceneObject> cargo;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, level);
        QORV_FIELD(v, speed);
        QORV_FIELD(v, soundGetEarningOnWay);
        QORV_FIELD(v, soundGetCargoOnWay);
        QORV_FIELD(v, effectGetEarningOnWay);
        QORV_FIELD(v, effectGetCargo);
        QORV_FIELD(v, effectTrail);
        QORV_FIELD(v, effectPutUnitToWay);
        QORV_FIELD(v, delayMovement);
        QORV_FIELD(v, delayCargo);
        QORV_FIELD(v, cargo);
    }

    /// The slot, or nullptr (also once it left the board).
    Qorv::DataSlot* DataSlot() const { return dataSlot.Get(); }
    /// The ship kind the ship was made for.
    const std::string& UnitId() const { return unitId; }
    /// The lane's path, or nullptr.
    Qorv::Way* Way() const { return way.Get(); }
    /// The waypoint being sailed to, or nullptr.
    Qorv::Waypoint* CurrentWaypoint() const { return currentWaypoint.Get(); }
    /// The effects the ship carries, or nullptr (no effects service, or no effect of the id).
    Engine::SceneObject* Trail() const { return trail.Get(); }
    Engine::SceneObject* GetCargoParticles() const { return getCargoParticles.Get(); }
    Engine::SceneObject* GetEarningParticles() const { return getEarningParticles.Get(); }
    /// True while it sails for its slot: the slot is on the board, Busy, with this ship in it.
    bool Sails() const;

    /// Turns the picture towards the waypoint sailed to (mirrored while it lies towards larger x,
    /// where the cargo shows).
    void Swap();
    /// Calls the ship back to the board without a sound or a message (a button of the template
    /// may bind it).
    void OnReturnClick();

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Does nothing.
    void Move(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemUnitSpawn; }
    /// Hands the effects it carries back to the effects pool, then destroys the ship's object.
    void DestroySelf() override;

    /// Debug lines only.
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

protected:
    /// Sails.
    void OnFrame() override;
    /// Hands back the effects that are not on the ship any more (see ReturnEffects).
    void OnDestroyed() override;

private:
    static Engine::Routine CargoReturn(Engine::Ref<ItemUnitSpawnTessarks> self, double seconds);

    // The slot while the ship sails for it (see Sails).
    Qorv::DataSlot* SailingSlot() const;
    // Where an object stands in the frame the ship moves in (its parent's).
    glm::vec3 InShipFrame(Engine::SceneObject* object) const;
    glm::vec3 ShipPosition() const;
    float HalfWidth() const;
    void SetCurrentWaypoint(int index);
    void Reach(Qorv::Waypoint& waypoint, Qorv::DataSlot& slot, Qorv::DataUnit& unit);
    void TakeCargo(Qorv::DataUnit& unit);
    void Earn(Qorv::DataSlot& slot);
    void CargoBack();
    // Gives the cargo, earning and trail effects back to the effects pool; those being destroyed
    // with the ship cannot go there any more and go with it.
    void ReturnEffects();
    // A new effect of an id at the ship, carried by it; nullptr without one.
    Engine::SceneObject* CarriedEffect(int id);

    Engine::Ref<Qorv::DataSlot> dataSlot;
    std::string unitId;
    Engine::Ref<Qorv::Way> way;
    Engine::Ref<Qorv::Waypoint> currentWaypoint;
    int currentIndex = 0;
    Engine::Ref<Engine::SceneObject> trail;
    Engine::Ref<Engine::SceneObject> getCargoParticles;
    Engine::Ref<Engine::SceneObject> getEarningParticles;
    Engine::RoutineHandle cargoRoutine;
};

} // namespace Qorv
