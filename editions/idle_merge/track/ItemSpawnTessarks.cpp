/*
 * Shows one lane's state on a toggle and lets a ship sail when it is dropped there. A pointer drop
 * goes out through TrackLanes::DeliverDrop, while OnDropObject takes the dragged object itself and
 * sets its tile's slot to Busy.
 */
#include "editions/idle_merge/track/ItemSpawnTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/track/TrackLanes.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Qorv {

void ItemSpawnTessarks::Initialize(const MessageParameters& parameters) { SetActive(ExtensionMethods::Get<bool>(parameters, 0)); }

void ItemSpawnTessarks::SetActive(bool on) {
    if (Engine::UI::Toggle* indicator = toggle.Get()) indicator->SetIsOn(on);
}

bool ItemSpawnTessarks::IsOn() const {
    // Without a toggle the indicator reads as off.
    const Engine::UI::Toggle* indicator = toggle.Get();
    return indicator && indicator->IsOn();
}

Qorv::DataSlots* ItemSpawnTessarks::Board() { return ExtensionsBase::CachedDatas(dataSlots, ReferenceType::Slots); }

// With no board there is no free lane, so a drop is refused.
bool ItemSpawnTessarks::CheckAvailable() {
    Qorv::DataSlots* board = Board();
    return board && TrackLanes::HasFreeLane(*board);
}

void ItemSpawnTessarks::DestroySelf() { GetWorld()->Destroy(Owner()); }

int ItemSpawnTessarks::ID() const {
    Engine::Log::Error("[ItemSpawnTessarks] " + Name() + ": ID is not implemented", this);
    return 0;
}

void ItemSpawnTessarks::SetID(int) { Engine::Log::Error("[ItemSpawnTessarks] " + Name() + ": ID is not implemented", this); }

void ItemSpawnTessarks::OnDrop() { TrackLanes::DeliverDrop(*this, *this); }

void ItemSpawnTessarks::OnDrop(Engine::UI::PointerEventData&) { OnDrop(); }

void ItemSpawnTessarks::OnDropObject(UI::IDraggableObject* dragged) {
    ItemUnitTessarks* tile = TrackLanes::SailableTile(dragged);
    // The check is on the board as a whole, not on this indicator's own toggle: a drop on a lit
    // indicator still sails while another lane is free.
    if (!tile || !CheckAvailable()) return;
    tile->StandingSlot()->SetState(UnitState::Busy);
}

} // namespace Qorv
