/*
 * Sails one ship along its lane on behalf of a board slot. Initialize binds the slot and the way,
 * puts the ship on the first waypoint and prepares its effects. OnFrame then steps towards
 * currentWaypoint, and on arrival Reach takes cargo or earns by the waypoint's type and picks the
 * next one, wrapping round at the end. The ship moves only while its slot is Busy with the same
 * unit id, so a change of the slot is enough to stop it. The cargo and earning effects leave the
 * ship to play, so ReturnEffects has to collect them when the ship ends.
 */
#include "editions/idle_merge/track/ItemUnitSpawnTessarks.h"

#include "action/units/Way.h"
#include "action/units/Waypoint.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/board/BoardEffects.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISound.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/ShowPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Qorv {

namespace {

// The layout of a UI object's canvas is brought up to date before its position is read: the
// layout writes positions lazily.
void ResolveLayout(Engine::SceneObject* object) {
    // Called for the layout it resolves; the rectangle is not used. An object without a
    // RectTransform is left as it is.
    if (Engine::UI::RectTransform* rect = object ? Engine::UI::RectTransform::Of(object) : nullptr) rect->GetRect();
}

// Moves an object under another parent (nullptr: the world's roots), where it stands.
void Reparent(Engine::SceneObject* object, Engine::SceneObject* parent) {
    // Read before the parent changes, because the same local position means another place under
    // the new parent.
    const glm::vec3 world = object->Position();
    if (object->SetParent(parent)) object->SetPosition(world);
}

void PlayParticles(Engine::SceneObject* effect) {
    if (Engine::ParticleSystem* particles = BoardEffects::Particles(effect)) particles->Play();
}

void SendToUI(Message message) { ExtensionsBase::Reaction(StaticType::UI, message, MessageParameters()); }

} // namespace

// ---- set-up ----

void ItemUnitSpawnTessarks::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    dataSlot.Reset(Get<Qorv::DataSlot*>(parameters, 0));
    way.Reset(Get<Qorv::Way*>(parameters, 0));
    const bool restored = Get<bool>(parameters, 0);
    Qorv::DataSlot* slot = dataSlot.Get();
    if (!slot) {
        Engine::Log::Error("[ItemUnitSpawnTessarks] " + Name() + ": no DataSlot to sail for", this);
        return;
    }
    // Kept as a copy so that SailingSlot can tell later whether the slot still holds this ship.
    unitId = slot->UnitId();
    Owner()->SetName("ItemUnitTessarks [" + unitId + "_" + slot->Id() + "]");
    Qorv::DataUnit* unit = slot->DataUnit();
    ReferenceUnit* ship = unit ? unit->Reference() : nullptr;
    if (Engine::UI::Text* label = level.Get()) label->SetText(std::to_string(ship ? ship->Level() : 0));
    if (ship) UI::ShowPicture(*this, icon.Get(), ship->IconAction());

    Qorv::Way* path = way.Get();
    const size_t count = path ? path->Waypoints().size() : 0;
    // A way this short only logs: no target is set, and OnFrame does not move a ship without one.
    if (count < 2) {
        Engine::Log::Error("[ItemUnitSpawnTessarks] " + Name() + ": the lane's way has " + std::to_string(count) +
                               " waypoints; a ship needs two to sail",
                           this);
    } else if (Qorv::Waypoint* start = path->Waypoints()[0].Get()) {
        ResolveLayout(Owner());
        // The order matters: Swap compares the ship's x with its target's, so the ship must stand
        // on waypoint 0 and have waypoint 1 as its target before it is called.
        Owner()->SetLocalPosition(InShipFrame(start->Owner()));
        SetCurrentWaypoint(1);
        Swap();
    }

    // A restored ship was already on the track, so the launch effect is left out.
    if (!restored) BoardEffects::Play(effectPutUnitToWay, Owner()->Position());
    if (Engine::SceneObject* effect = CarriedEffect(effectGetCargo)) {
        getCargoParticles.Reset(effect);
        // The effect is made ahead and kept stopped; TakeCargo plays it at a Start waypoint.
        if (Engine::ParticleSystem* particles = BoardEffects::Particles(effect)) particles->Stop();
    }
    if (Engine::SceneObject* effect = CarriedEffect(effectGetEarningOnWay)) {
        getEarningParticles.Reset(effect);
        if (Engine::ParticleSystem* particles = BoardEffects::Particles(effect)) particles->Stop();
    }
    if (Engine::SceneObject* effect = CarriedEffect(effectTrail)) trail.Reset(effect);
}

// Plays the effect where the ship stands, then hangs it under the ship so that it travels along.
// Returns null when no effect came back, and the callers then leave their reference alone.
Engine::SceneObject* ItemUnitSpawnTessarks::CarriedEffect(int id) {
    Engine::SceneObject* effect = BoardEffects::Play(id, Owner()->Position());
    if (effect) Reparent(effect, Owner());
    return effect;
}

// ---- where it is ----

bool ItemUnitSpawnTessarks::Sails() const { return SailingSlot() != nullptr; }

// Asks the slot afresh on each call. A slot that is Busy but now holds another unit id gives null,
// and so does an empty unitId, which is what a ship set up without a slot would have.
Qorv::DataSlot* ItemUnitSpawnTessarks::SailingSlot() const {
    Qorv::DataSlot* slot = dataSlot.Get();
    if (!slot || unitId.empty() || slot->UnitId() != unitId || slot->State() != UnitState::Busy) return nullptr;
    return slot;
}

// Gives the object's position in the frame of the ship's parent, the one LocalPosition is measured
// in, so waypoints under other parents can be compared with the ship.
glm::vec3 ItemUnitSpawnTessarks::InShipFrame(Engine::SceneObject* object) const {
    ResolveLayout(object);
    const glm::vec3 world = object->Position();
    const Engine::SceneObject* frame = Owner()->Parent();
    if (!frame) return world;
    const glm::mat4 toWorld = frame->LocalToWorld();
    // A parent scaled to zero on an axis has no inverse; the world position is returned
    // unconverted instead of dividing by zero.
    if (glm::determinant(toWorld) == 0.0f) return world;
    return glm::vec3(glm::inverse(toWorld) * glm::vec4(world, 1.0f));
}

glm::vec3 ItemUnitSpawnTessarks::ShipPosition() const {
    ResolveLayout(Owner());
    return Owner()->LocalPosition();
}

// Serves OnFrame as the arrival radius. Without a picture it is 0, and only a step that covers the
// whole distance left counts as arrival.
float ItemUnitSpawnTessarks::HalfWidth() const {
    Engine::UI::Image* picture = icon.Get();
    Engine::UI::RectTransform* rect = picture ? Engine::UI::RectTransform::Of(picture->Owner()) : nullptr;
    return rect ? rect->GetRect().width * 0.5f : 0.0f;
}

void ItemUnitSpawnTessarks::SetCurrentWaypoint(int index) {
    Qorv::Way* path = way.Get();
    if (!path) return;
    const auto& waypoints = path->Waypoints();
    const int count = static_cast<int>(waypoints.size());
    if (count == 0) return;
    // A waypoint destroyed since the way was built is passed over; its place keeps its number.
    for (int tried = 0; tried < count; ++tried) {
        // Wraps in both directions: with 4 waypoints, index 4 gives 0 and index -1 gives 3.
        const int at = ((index + tried) % count + count) % count;
        if (Qorv::Waypoint* waypoint = waypoints[static_cast<size_t>(at)].Get()) {
            currentIndex = at;
            currentWaypoint.Reset(waypoint);
            return;
        }
    }
    // Not one waypoint is left, so the target is cleared and the ship stays where it is.
    currentWaypoint.Reset();
}

// Mirrors the picture when the target lies at a larger or equal x and shows the load only in that
// direction. The load follows the heading alone, not whether TakeCargo has run.
void ItemUnitSpawnTessarks::Swap() {
    Qorv::Waypoint* target = currentWaypoint.Get();
    if (!target) return;
    const float dx = InShipFrame(target->Owner()).x - ShipPosition().x;
    const bool towardsLarger = dx >= 0.0f;
    if (Engine::UI::Image* picture = icon.Get())
        picture->Owner()->SetLocalScale(towardsLarger ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
    if (Engine::SceneObject* load = cargo.Get()) load->SetActive(towardsLarger);
}

// ---- sailing ----

void ItemUnitSpawnTessarks::OnFrame() {
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    if (delayMovement > 0.0f) {
        delayMovement -= dt;
        // The frame that uses up the delay does not move the ship either: a delay of 0.1 with
        // frames of 0.06 goes to 0.04, then to -0.02, and the third frame sails.
        return;
    }
    // Called back, sold or gone with its slot: it waits to be taken off the track.
    Qorv::DataSlot* slot = SailingSlot();
    Qorv::DataUnit* unit = slot ? slot->DataUnit() : nullptr;
    Qorv::Waypoint* target = currentWaypoint.Get();
    if (!unit || !target) return;

    const glm::vec3 at = ShipPosition();
    const glm::vec2 p(at);
    const glm::vec2 t(InShipFrame(target->Owner()));
    // A negative product is cut to 0, so the ship never backs away from its target.
    const float step = std::max(unit->CurrentSpeed() * dt * speed, 0.0f);
    const glm::vec2 toTarget = t - p;
    const float distance = glm::length(toTarget);
    // A ship exactly on its target has no direction; the check avoids a division by zero that
    // would spoil its position.
    const glm::vec2 next = distance > 0.0f ? p + toTarget / distance * step : p;
    // A step longer than the way left passes the waypoint: reached too, else a fast ship (or a
    // long frame) would circle it for ever without earning.
    if (glm::distance(next, t) < HalfWidth() || step >= distance) {
        const Engine::Ref<ItemUnitSpawnTessarks> self(this);
        Reach(*target, *slot, *unit);
        // Reaching a waypoint can run code that destroys the ship, so its members may be touched
        // again only after this check. Reach and Earn guard themselves the same way.
        if (!self) return;
    }
    // Only x and y are steered; z stays as it was at the start of the frame.
    Owner()->SetLocalPosition(glm::vec3(next, at.z));
}

void ItemUnitSpawnTessarks::Reach(Qorv::Waypoint& waypoint, Qorv::DataSlot& slot, Qorv::DataUnit& unit) {
    const Engine::Ref<ItemUnitSpawnTessarks> self(this);
    switch (waypoint.Type()) {
    case WaypointType::Start:
        TakeCargo(unit);
        break;
    case WaypointType::Finish:
        Earn(slot);
        break;
    case WaypointType::None:
        break;
    }
    if (!self) return;
    // The target must change before Swap, which turns the ship towards currentWaypoint. A waypoint
    // of type None just passes through to here.
    SetCurrentWaypoint(currentIndex + 1);
    Swap();
}

// Leaves the cargo effect playing where the ship loaded and books its return. The wait shrinks
// with speed: a delayCargo of 2 at speed 4 gives 0.5 seconds.
void ItemUnitSpawnTessarks::TakeCargo(Qorv::DataUnit& unit) {
    UI::PlaySound(soundGetCargoOnWay);
    if (Engine::SceneObject* effect = getCargoParticles.Get()) {
        // A return flight from the last round may still be running and would go on moving the
        // effect after it is detached.
        UI::TweenExtensions::StopAllTweens(effect);
        Reparent(effect, nullptr);
        PlayParticles(effect);
    }
    const float shipSpeed = unit.CurrentSpeed();
    // A ship that does not move (speed 0) waits the time of speed 1.
    const double seconds = shipSpeed > 0.0f ? delayCargo / shipSpeed : delayCargo;
    // At most one return is pending, so an older one cannot pull back the effect that has just
    // started.
    StopRoutine(cargoRoutine);
    if (IsActiveAndEnabled()) cargoRoutine = StartRoutine(CargoReturn(Engine::Ref<ItemUnitSpawnTessarks>(this), seconds));
}

Engine::Routine ItemUnitSpawnTessarks::CargoReturn(Engine::Ref<ItemUnitSpawnTessarks> self, double seconds) {
    // The ship may be gone after the wait; the Ref is held by value in the routine, so it can
    // still be checked then.
    co_await Engine::WaitSeconds(seconds);
    if (ItemUnitSpawnTessarks* ship = self.Get()) ship->CargoBack();
}

void ItemUnitSpawnTessarks::CargoBack() {
    Engine::SceneObject* effect = getCargoParticles.Get();
    if (!effect || effect->IsDestroying() || Owner()->IsDestroying()) return;
    // Back under the ship with its world position kept, the effect flies to local zero, and so
    // homes in on the ship even while it sails on.
    Reparent(effect, Owner());
    UI::TweenExtensions::TweenPosition(effect, {}, effect->LocalPosition(), glm::vec3(0.0f), CargoReturnSeconds,
                                       UI::TweenMode::OneWay, 1, 0.0f);
}

void ItemUnitSpawnTessarks::Earn(Qorv::DataSlot& slot) {
    const Engine::Ref<ItemUnitSpawnTessarks> self(this);
    slot.Earning();
    if (!self) return;
    UI::PlaySound(soundGetEarningOnWay);
    if (Engine::SceneObject* effect = getEarningParticles.Get()) {
        const glm::vec3 here = Owner()->Position();
        // The coins stay behind at the place of earning. They are not flown back as the cargo is:
        // the next Earn moves them to the ship's new position.
        if (effect->SetParent(nullptr)) effect->SetPosition(here);
        PlayParticles(effect);
    }
    SendToUI(Message::Earnings);
}

void ItemUnitSpawnTessarks::OnReturnClick() {
    // Leaving Busy makes SailingSlot return null, which stops the ship; a further click then finds
    // no slot and does nothing.
    if (Qorv::DataSlot* slot = SailingSlot()) slot->SetState(UnitState::Normal);
}

// ---- input, life ----

void ItemUnitSpawnTessarks::OnPointerClick(Engine::UI::PointerEventData&) {
    Engine::Log::Info(Name() + " OnPointerClick!", this);
}

void ItemUnitSpawnTessarks::OnPointerDown(Engine::UI::PointerEventData&) {
    Engine::Log::Info(Name() + " on mouse click!", this);
}

void ItemUnitSpawnTessarks::OnPointerUp(Engine::UI::PointerEventData&) { Engine::Log::Info(Name() + " OnPointerUp!", this); }

void ItemUnitSpawnTessarks::ReturnEffects() {
    for (auto [id, effect] : {std::pair{effectGetCargo, &getCargoParticles},
                              std::pair{effectGetEarningOnWay, &getEarningParticles}, std::pair{effectTrail, &trail}}) {
        Engine::SceneObject* object = effect->Get();
        // Cleared before the hand-over, so when OnDestroyed follows DestroySelf the second call
        // finds nothing and no effect goes to the pool twice.
        effect->Reset();
        if (!object) continue;
        UI::TweenExtensions::StopAllTweens(object);
        BoardEffects::ReturnToPool(id, object);
    }
}

void ItemUnitSpawnTessarks::DestroySelf() {
    // Before the ship goes: effects it carries would go with it.
    ReturnEffects();
    UIItem::DestroySelf();
}

// Effects moved off the ship (the cargo on its way back, the coins) are not destroyed with it.
void ItemUnitSpawnTessarks::OnDestroyed() { ReturnEffects(); }

} // namespace Qorv
