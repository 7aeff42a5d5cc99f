/*
 * Plays a panel's pictures in random order, each one a small puzzle whose pieces fly to shuffled
 * slots. InitLevel checks all pictures, hides them and calls InitSet, which draws one, makes it
 * current and deals its pieces. Placed pieces arrive through RemoveItem or HideDraggable and meet
 * in CountPlaced, which lowers `itemsCount`. At zero, TryNextSet either reports the victory or
 * starts NextSetDelay, which slides the picture off, drops it from `puzzleSets` and calls InitSet
 * again. A drag subscription, released on teardown, switches the pieces' pointer handling during a
 * drag.
 */
#include "editions/kids/levels/ItemLevelPuzzle.h"

#include "editions/kids/levels/ItemsSwitcher.h"
#include "editions/kids/levels/PuzzleSet.h"
#include "editions/kids/levels/LevelObjectPuzzle.h"

#include "content/ObjectTemplate.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/drag/DragAndDropControllerZivida.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "ui/tweens/TweenExtensions.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/DataLocation.h"

#include <algorithm>

namespace Qorv::ZIVIDA {

namespace {

// The pieces' flights and the holes' grow-in.
constexpr float DealTime = 0.5f;
// The finished look's pause, the slide and the wait after it.
constexpr float FinishedTime = 3.0f;
// Serves both as the length of the slide and as the wait that follows its start, so the next
// picture comes in when the old one has moved away.
constexpr float SlideTime = 1.0f;
constexpr float AfterSlideTime = 1.0f;
// The fixed slot list: at most four pieces are dealt.
constexpr int SlotList[] = {0, 1, 2, 3};
// Has to match the length of SlotList, which is indexed by draws below this limit.
constexpr size_t MaxPieces = 4;

} // namespace

// All pictures are checked before the first is shown, because a bad one would otherwise turn up
// only when it is drawn in the middle of play.
bool ItemLevelPuzzle::CheckSets(const std::string& file) {
    const std::string who = "[ItemLevelPuzzle] " + Name() + ": " + file + ": ";
    if (puzzleSets.empty()) {
        Engine::Log::Error(who + "the panel holds no picture; the level does not start", this);
        return false;
    }
    for (size_t i = 0; i < puzzleSets.size(); ++i) {
        UI::PuzzleSet* set = puzzleSets[i].Get();
        if (!set) {
            Engine::Log::Error(who + "puzzleSets[" + std::to_string(i) + "] is missing; the level does not start", this);
            return false;
        }
        if (set->draggableObjects.empty() || set->draggableObjects.size() > MaxPieces ||
            set->droppableObjects.size() > MaxPieces) {
            Engine::Log::Error(who + "puzzleSets[" + std::to_string(i) + "] has " +
                                   std::to_string(set->draggableObjects.size()) + " pieces and " +
                                   std::to_string(set->droppableObjects.size()) +
                                   " holes; a picture takes 1 to 4 pieces and at most 4 holes; the level does not start",
                               this);
            return false;
        }
    }
    // Slot positions past the fourth are never used, so 6 positions need only 4 spawns. This check
    // lets the deal index `partsSpawns` with any slot it draws.
    const size_t slots = std::min(partsPositions.size(), MaxPieces);
    if (partsSpawns.size() < slots) {
        Engine::Log::Error(who + std::to_string(partsSpawns.size()) + " spawns for " + std::to_string(slots) +
                               " slot positions; the level does not start",
                           this);
        return false;
    }
    return true;
}

void ItemLevelPuzzle::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    const std::string file = LevelAssetFile(obj);
    const std::string who = "[ItemLevelPuzzle] " + Name();
    std::optional<LevelObjectPuzzle> asset = ReadLevelAsset<LevelObjectPuzzle>(obj, "LevelObjectPuzzle", who);
    if (!asset || !CheckSets(file)) return;
    // Every picture waits hidden until it is drawn.
    for (const auto& set : puzzleSets)
        if (set && set->Owner()) set->Owner()->SetActive(false);
    started = true;
    InitSet();
    IResourcesLoader* loader = ResourcesLoader();
    // This template is optional: the first picture has already been dealt, and an empty path just
    // leaves `itemTemplate` as it was.
    if (!asset->draggableObjectTemplate.empty() && loader && IsInsideAssets(asset->draggableObjectTemplate, who))
        itemTemplate.Reset(loader->Load<ObjectTemplate>(asset->draggableObjectTemplate));
    if (auto* service = dynamic_cast<DragAndDropControllerZivida*>(DragAndDropControllerZivida::Find())) {
        Engine::Ref<ItemLevelPuzzle> self(this);
        // The callback holds a reference rather than `this`, so a signal arriving after the level
        // is gone does nothing.
        dragConnection = service->OnSetDraggable().Connect([self](IDraggableObject* dragged) {
            if (ItemLevelPuzzle* me = self.Get()) me->OnSetDraggable(dragged);
        });
        subscribed = true;
    }
}

void ItemLevelPuzzle::InitSet() {
    if (puzzleSets.empty()) return;
    // The draw is used directly as an index, so it relies on Range leaving out its upper bound.
    const int drawn = Engine::Random::Range(0, static_cast<int>(puzzleSets.size()));
    UI::PuzzleSet* set = puzzleSets[static_cast<size_t>(drawn)].Get();
    currentPuzzleSet.Reset(set);
    if (!set) return;
    if (set->Owner()) set->Owner()->SetActive(true);
    // The picture's rectangles take their layout now: the slots and spawns are read as placed.
    if (Engine::World* world = GetWorld()) Engine::UI::CanvasSystem::Of(*world).ResolveLayout();
    if (Engine::SceneObject* holes = set->droppableContainer.Get()) {
        // Scaled to nothing only after the layout was resolved, so the holes then grow from zero
        // to full size in half a second.
        holes->SetLocalScale(glm::vec3(0.0f));
        UI::TweenExtensions::TweenScale(holes, nullptr, 1.0f, DealTime, UI::TweenMode::OneWay, 1);
    }
    for (const auto& space : set->droppableObjects)
        if (UI::ItemDroppableSpace* s = space.Get()) s->SetLevel(this);
    itemsCount = static_cast<int>(set->draggableObjects.size());
    // OnSetDraggable walks the indexes of this list. The deal draws from a separate local list and
    // so does not use this one up.
    itemRandomiser = ListRandomizer(itemsCount);
    // The set holds pieces of one picture only; it starts empty so that each piece of the new
    // picture can count.
    placed.clear();
    for (size_t i = 0; i < set->draggableObjects.size(); ++i)
        if (UI::ItemDraggable* piece = set->draggableObjects[i].Get()) {
            // The item list may be shorter than the piece list; pieces beyond its end keep the
            // item they have.
            if (i < set->pieceItems.size()) piece->SetItem(set->pieceItems[i]);
            piece->SetContainer(this);
        }
    RandomizeItemPositions();
}

void ItemLevelPuzzle::RandomizeItemPositions() {
    UI::PuzzleSet* set = currentPuzzleSet.Get();
    if (!set) return;
    // The slots are as many as the pieces dealt: 3 pieces with 4 positions share slots 0 to 2, and
    // the fourth stays empty.
    const int n = std::min({itemsCount, static_cast<int>(partsPositions.size()), static_cast<int>(MaxPieces)});
    ListRandomizer slots(n);
    for (int i = 0; i < n; ++i) {
        // Pieces go in list order and the slots are shuffled: draws of 2, 0, 1 send the first
        // piece to slot 2, the second to 0 and the third to 1.
        const int s = SlotList[slots.PopRandom()];
        UI::ItemDraggable* piece = set->draggableObjects[static_cast<size_t>(i)].Get();
        Engine::SceneObject* from = partsSpawns[static_cast<size_t>(s)].Get();
        Engine::SceneObject* to = partsPositions[static_cast<size_t>(s)].Get();
        if (!piece || !to) continue;
        // The holder flies: the piece goes home to it after a wrong drop.
        Engine::SceneObject* moving = piece->Container() ? piece->Container() : piece->Owner();
        // Spawn and target share the same slot number. Without a spawn object the flight starts
        // from where the holder already is.
        const glm::vec3 start = from ? from->Position() : moving->Position();
        UI::TweenExtensions::TweenGlobalPosition(moving, nullptr, start, to->Position(), DealTime, UI::TweenMode::OneWay, 1, 0.0f);
        piece->SetContainer(this);
    }
}

void ItemLevelPuzzle::RemoveItem(IInteractableElem* elem) {
    if (!elem) return;
    Engine::SceneObject* holder = elem->Container();
    // A holder that is the element's own object is not destroyed here; only a separate one goes.
    if (holder && GetWorld() && holder != elem->Transf()) GetWorld()->Destroy(holder);
    // An element that is not draggable casts to null, which CountPlaced ignores.
    CountPlaced(dynamic_cast<IDraggableObject*>(elem));
}

void ItemLevelPuzzle::HideDraggable(IDraggableObject* draggable) { CountPlaced(draggable); }

void ItemLevelPuzzle::CountPlaced(IDraggableObject* piece) {
    UI::PuzzleSet* set = currentPuzzleSet.Get();
    if (!piece || !set || itemsCount <= 0) return;
    // Only a piece of the picture in play counts, and only once.
    const bool ours = std::any_of(set->draggableObjects.begin(), set->draggableObjects.end(),
                                  [piece](const auto& ref) { return ref.Get() == dynamic_cast<UI::ItemDraggable*>(piece); });
    // A piece can be reported by both RemoveItem and HideDraggable, so the insert into `placed`
    // lets only the first report through. With 3 pieces, reports of A, A, B, C take the count 3,
    // 2, 2, 1, 0.
    if (!ours || !placed.insert(piece).second) return;
    if (--itemsCount <= 0) TryNextSet();
}

void ItemLevelPuzzle::TryNextSet() {
    // The finished picture is still in the list here, so a size of 1 means it was the last. Three
    // pictures give two changes and then the victory.
    if (puzzleSets.size() > 1) {
        StartRoutine(NextSetDelay(Engine::Ref<ItemLevelPuzzle>(this)));
        return;
    }
    Victory();
}

Engine::Routine ItemLevelPuzzle::NextSetDelay(Engine::Ref<ItemLevelPuzzle> self) {
    if (!self) co_return;
    // Remembers the finished picture itself, so the slide and the removal below act on it and not
    // on whatever is current by then.
    Engine::Ref<UI::PuzzleSet> done = self->currentPuzzleSet;
    if (UI::PuzzleSet* set = done.Get())
        if (UI::ItemsSwitcher* switcher = set->itemsSwitcher.Get()) switcher->On(true);
    co_await Engine::WaitSeconds{FinishedTime};
    if (!self) co_return;
    if (UI::PuzzleSet* set = done.Get(); set && set->Owner())
        UI::TweenExtensions::TweenGlobalPosition(set->Owner(), nullptr, set->Owner()->Position() + self->slideOffset,
                                                 SlideTime, UI::TweenMode::OneWay, 1, 0.0f);
    co_await Engine::WaitSeconds{SlideTime};
    if (!self) co_return;
    ItemLevelPuzzle* me = self.Get();
    // Removed before InitSet so that it cannot be drawn again, and so that the list shrinks
    // towards the victory test in TryNextSet.
    std::erase_if(me->puzzleSets, [&done](const Engine::Ref<UI::PuzzleSet>& set) { return set.Get() == done.Get(); });
    me->InitSet();
}

void ItemLevelPuzzle::OnSetDraggable(IDraggableObject* draggable) {
    UI::PuzzleSet* set = currentPuzzleSet.Get();
    if (!set) return;
    for (int index : itemRandomiser.Indexes()) {
        if (index < 0 || static_cast<size_t>(index) >= set->draggableObjects.size()) continue;
        UI::ItemDraggable* piece = set->draggableObjects[static_cast<size_t>(index)].Get();
        if (!piece || piece->State() == DragState::Finished) continue;
        // Null means the drag is over. During a drag every unfinished piece, the dragged one
        // included, lets the pointer through to what lies beneath; afterwards they can be picked
        // up again. Finished pieces are skipped above and keep their setting.
        if (Engine::UI::Image* image = piece->Image()) image->SetRaycastTarget(draggable == nullptr);
    }
}

void ItemLevelPuzzle::Unsubscribe() {
    // Both DestroySelf and OnDestroyed come here, so the flag makes the second call do nothing. It
    // also covers a level that never found the drag service.
    if (!subscribed) return;
    subscribed = false;
    dragConnection.Disconnect();
}

void ItemLevelPuzzle::DestroySelf() {
    Unsubscribe();
    ItemLevel::DestroySelf();
}

// Also releases the subscription when the object is destroyed without going through DestroySelf.
void ItemLevelPuzzle::OnDestroyed() {
    Unsubscribe();
    ItemLevel::OnDestroyed();
}

} // namespace Qorv::ZIVIDA
