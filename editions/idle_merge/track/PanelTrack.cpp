/*
 * Keeps the lanes and ships of the track in step with the board. A board change runs Refresh,
 * which adds lanes, takes off ships whose slot no longer matches, sends out ships for Busy slots
 * without one, and lights the lanes to suit. The items list ties each ship to its slot and kind,
 * while the lane holds its own handle to the ship, so both have to change together.
 */
#include "editions/idle_merge/track/PanelTrack.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/track/ItemUnitSpawnTessarks.h"
#include "editions/idle_merge/track/ItemWayTessarks.h"
#include "editions/idle_merge/track/TrackLanes.h"
#include "engine/Log.h"
#include "ui/items/ItemsFactory.h"

#include <cstddef>

namespace Qorv {

namespace {

// Passes of one update at most: a change heard during an update asks for one more.
constexpr int MaxPasses = 4;

} // namespace

// ---- lanes and ships ----

void PanelTrack::UpdateWays() { Refresh(true); }

void PanelTrack::UpdateSlots() { Refresh(false); }

// Updates do not nest: a call that arrives while one is running only sets updateAgain, because the
// running one is walking ways and items. The loop then makes another pass, up to MaxPasses, so
// changes that keep causing changes cannot hold it forever.
void PanelTrack::Refresh(bool withWays) {
    if (updating) {
        updateAgain = true;
        return;
    }
    updating = true;
    const Engine::Ref<PanelTrack> self(this);
    for (int pass = 0; pass < MaxPasses; ++pass) {
        updateAgain = false;
        Qorv::DataSlots* board = DataSlots();
        if (!board || Owner()->IsDestroying()) break;
        if (withWays) RefreshWays(*board);
        // Making lanes or ships may end up destroying the panel. The handle is then empty, and
        // even resetting updating would write to a deleted object.
        if (!self) return;
        PlaceShips(*board);
        if (!self) return;
        // Lit exactly where a ship sails: new lanes are made lit for the first ones, while the
        // ships take the middle ones.
        for (const auto& ref : ways)
            if (ItemWayTessarks* lane = ref.Get()) lane->SetActive(!lane->IsFree());
        if (!updateAgain) break;
        // The change heard meanwhile may have raised the lane count, so the next pass looks at the
        // lanes even if this call was for ships only.
        withWays = true;
    }
    updating = false;
}

void PanelTrack::RefreshWays(Qorv::DataSlots& board) {
    const int64_t busy = TrackLanes::Sailing(board);
    const int64_t count = TrackLanes::Count(board);
    // Starts at the number of lanes already made, so lane i keeps index i and a lower count
    // removes nothing.
    for (int64_t i = static_cast<int64_t>(ways.size()); i < count; ++i) {
        ItemWayTessarks* lane = CreateWay(static_cast<int>(i), i < busy);
        // Going on after a failure would store the lane of index i + 1 at position i.
        if (!lane) break; // reported by the factory
        ways.emplace_back(lane);
    }
}

ItemWayTessarks* PanelTrack::CreateWay(int index, bool occupied) {
    Engine::SceneObject* parent = waysRoot ? waysRoot.Get() : Owner();
    return ExtensionMethods::Create<ItemWayTessarks>(UIItemType::ItemWay, parent, MessageParameters(occupied, index));
}

bool PanelTrack::StillSails(const Sailing& entry) const {
    const ItemUnitSpawnTessarks* ship = entry.ship.Get();
    const Qorv::DataSlot* slot = entry.slot.Get();
    if (!ship || ship->Owner()->IsDestroying() || !slot) return false;
    // The kind is compared too: a slot that is still Busy but holds another ship loses the old one
    // here and gets a new one later in the same PlaceShips.
    return slot->UnitId() == entry.unitId && slot->State() == UnitState::Busy;
}

void PanelTrack::PlaceShips(Qorv::DataSlots& board) {
    // Ships that stopped sailing for their slot go first, so their lanes take the new ones.
    for (size_t i = 0; i < items.size();) {
        if (StillSails(items[i])) {
            ++i;
            continue;
        }
        // Copied, since erase would leave a reference pointing at another entry. The entry leaves
        // the list before TakeOff, so Unit and Units no longer report the ship while it is being
        // destroyed.
        const Sailing gone = items[i];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        TakeOff(gone);
    }
    for (size_t i = 0; i < board.Items().size(); ++i) {
        Qorv::DataSlot* slot = board.Slot(i);
        // The Unit test keeps a slot that already has its ship from getting a second one.
        if (slot->UnitId().empty() || slot->State() != UnitState::Busy || Unit(slot)) continue;
        SendOut(*slot);
    }
    // Cleared even if some ships found no lane; those are later placed as newly sent ones, with
    // the placing effect.
    firstUpdate = false;
}

// Frees the lane before destroying the ship. If the ship is already gone, the lane's own handle
// reads as empty and there is nothing to clear.
void PanelTrack::TakeOff(const Sailing& entry) {
    ItemUnitSpawnTessarks* ship = entry.ship.Get();
    for (const auto& ref : ways) {
        ItemWayTessarks* lane = ref.Get();
        if (!lane || !ship || lane->Unit() != ship) continue;
        lane->SetUnit(nullptr);
        lane->SetActive(false);
        break;
    }
    if (ship && !ship->Owner()->IsDestroying()) ship->DestroySelf();
}

void PanelTrack::SendOut(Qorv::DataSlot& slot) {
    // No lane free (a board read with more sailing ships than lanes): the ship waits for one.
    ItemWayTessarks* lane = GetFreeWay();
    if (!lane) return;
    auto* ship = ExtensionMethods::Create<ItemUnitSpawnTessarks>(UIItemType::ItemUnitSpawn, lane->UnitsRoot(),
                                                                  MessageParameters(&slot, lane->Way(), firstUpdate));
    if (!ship) return; // reported by the factory
    // The kind is stored as it is now, for StillSails to compare with the slot later.
    items.push_back({Engine::Ref<Qorv::DataSlot>(&slot), slot.UnitId(), Engine::Ref<ItemUnitSpawnTessarks>(ship)});
    lane->SetUnit(ship);
    lane->SetActive(true);
}

ItemWayTessarks* PanelTrack::GetFreeWay() const {
    std::vector<ItemWayTessarks*> free;
    for (const auto& ref : ways) {
        ItemWayTessarks* lane = ref.Get();
        if (lane && !lane->Owner()->IsDestroying() && lane->IsFree()) free.push_back(lane);
    }
    // With 5 free lanes this takes position 2, with 4 also position 2, with 1 position 0.
    // Positions count the free lanes only, not all lanes.
    return free.empty() ? nullptr : free[free.size() / 2];
}

// ---- reading ----

std::vector<ItemWayTessarks*> PanelTrack::Ways() const {
    std::vector<ItemWayTessarks*> out;
    for (const auto& ref : ways)
        if (ItemWayTessarks* lane = ref.Get()) out.push_back(lane);
    return out;
}

ItemUnitSpawnTessarks* PanelTrack::Unit(const Qorv::DataSlot* slot) const {
    for (const Sailing& entry : items)
        if (slot && entry.slot.Get() == slot) return entry.ship.Get();
    return nullptr;
}

std::vector<ItemUnitSpawnTessarks*> PanelTrack::Units() const {
    std::vector<ItemUnitSpawnTessarks*> out;
    for (const Sailing& entry : items)
        if (ItemUnitSpawnTessarks* ship = entry.ship.Get()) out.push_back(ship);
    return out;
}

Engine::SceneObject* PanelTrack::TutorialArrow() const { return Owner()->FindChild(TutorialArrowName); }

// ---- drops ----

void PanelTrack::OnDrop() { TrackLanes::DeliverDrop(*this, *this); }

void PanelTrack::OnDrop(Engine::UI::PointerEventData&) { OnDrop(); }

void PanelTrack::OnDropObject(UI::IDraggableObject* dragged) { TrackLanes::SendByDrop(DataSlots(), dragged); }

} // namespace Qorv
