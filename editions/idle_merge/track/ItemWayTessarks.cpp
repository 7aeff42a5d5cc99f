/*
 * Keeps the state one lane shows and turns a drop on it into a ship sent out. PanelTrack creates
 * the lane, sets and clears its ship and lights it; the lane itself never starts a ship. A drop
 * goes through TrackLanes::DeliverDrop to the drag-and-drop service, and OnDropObject then asks
 * TrackLanes to send the dragged tile, without naming this lane.
 */
#include "editions/idle_merge/track/ItemWayTessarks.h"

#include "action/units/Way.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/track/ItemUnitSpawnTessarks.h"
#include "editions/idle_merge/track/TrackLanes.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Qorv {

void ItemWayTessarks::Initialize(const MessageParameters& parameters) {
    const bool occupied = ExtensionMethods::Get<bool>(parameters, 0);
    // The position counts within the asked type: PanelTrack passes (occupied, index), so the bool
    // and the int are both number 0.
    index = ExtensionMethods::Get<int>(parameters, 0);
    // Every second lane shows its back, so that neighbouring lanes can be told apart.
    if (Engine::SceneObject* background = back.Get()) background->SetActive((index & 1) == 0);
    SetActive(occupied);
    if (!way) Engine::Log::Error("[ItemWayTessarks] " + Name() + ": the lane has no way to sail", this);
}

void ItemWayTessarks::SetActive(bool occupied) {
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(occupied ? OccupiedAlpha : FreeAlpha);
}

ItemUnitSpawnTessarks* ItemWayTessarks::Unit() const { return unit.Get(); }

bool ItemWayTessarks::IsFree() const {
    const ItemUnitSpawnTessarks* ship = unit.Get();
    // A ship marked for destruction can still be reached through its handle, so it has to be
    // tested as well, or the lane would stay taken until it is gone.
    return !ship || ship->Owner()->IsDestroying();
}

void ItemWayTessarks::SetUnit(ItemUnitSpawnTessarks* value) { unit.Reset(value); }

Engine::SceneObject* ItemWayTessarks::UnitsRoot() const { return unitsRoot ? unitsRoot.Get() : Owner(); }

void ItemWayTessarks::OnStarted() { Board(); }

// Looks the board up through the cached handle, so a drop still finds it when there was none at
// start.
Qorv::DataSlots* ItemWayTessarks::Board() { return ExtensionsBase::CachedDatas(dataSlots, ReferenceType::Slots); }

void ItemWayTessarks::DestroySelf() { GetWorld()->Destroy(Owner()); }

int ItemWayTessarks::ID() const {
    Engine::Log::Error("[ItemWayTessarks] " + Name() + ": ID is not implemented", this);
    return 0;
}

void ItemWayTessarks::SetID(int) { Engine::Log::Error("[ItemWayTessarks] " + Name() + ": ID is not implemented", this); }

void ItemWayTessarks::OnDrop() { TrackLanes::DeliverDrop(*this, *this); }

void ItemWayTessarks::OnDrop(Engine::UI::PointerEventData&) { OnDrop(); }

void ItemWayTessarks::OnDropObject(UI::IDraggableObject* dragged) { TrackLanes::SendByDrop(Board(), dragged); }

} // namespace Qorv
