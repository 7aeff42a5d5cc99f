/*
 * Runs a drag bonus from deal to win. InitLevel calls Prepare to read the asset and load the item
 * template, then Fill to check the whole asset and deal its items onto the holders. Each placed
 * item comes back through RemoveItem, which starts a pulse and a timed routine; the routines lower
 * the shared activeItemsCount, and Victory follows when it reaches zero.
 */
#include "editions/kids/levels/ItemLevelBonus.h"

#include "content/ObjectTemplate.h"
#include "core/contracts/IResourcesLoader.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "ui/tweens/TweenExtensions.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/DataLocation.h"

#include <algorithm>

namespace Qorv::ZIVIDA {

namespace {

// A placed item's pulse: 0.1 of a scale out and back, 0.2 s each way.
constexpr float PulseBy = 0.1f;
// CountAfterPulse waits twice this time, so a change here keeps the count in step with the tween.
constexpr float PulseTime = 0.2f;

} // namespace

std::string ItemLevelBonus::Who() const { return "[ItemLevelBonus] " + Name(); }

// The spaces are bound and the old items dropped before the asset is checked, so both happen even
// when this returns false. A template that cannot be loaded does not fail here; Fill reports it.
bool ItemLevelBonus::Prepare(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    asset = ReadLevelAsset<LevelObjectBonus>(obj, "LevelObjectBonus", Who());
    for (const auto& space : droppableObjects)
        if (UI::ItemDroppableSpace* s = space.Get()) s->SetLevel(this);
    items.clear();
    if (!asset) return false;
    itemRandomiser = ListRandomizer(static_cast<int>(asset->draggableObjects.size()));
    IResourcesLoader* loader = ResourcesLoader();
    itemTemplate.Reset(loader && IsInsideAssets(asset->draggableObjectTemplate, Who())
                           ? loader->Load<ObjectTemplate>(asset->draggableObjectTemplate)
                           : nullptr);
    return true;
}

void ItemLevelBonus::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    if (!Prepare(obj, locationData)) return;
    Fill();
}

// Needs a successful Prepare, since it reads the asset without checking it.
void ItemLevelBonus::Fill() {
    const std::string file = LevelAssetFile(Asset());
    const std::vector<TypedItem>& records = asset->draggableObjects;
    // With nothing dealt no pulse is started here, so a count of 0 does not win by itself.
    if (records.empty()) {
        activeItemsCount = 0;
        return;
    }
    Engine::World* world = GetWorld();
    if (!itemTemplate || !world) {
        Engine::Log::Error(Who() + ": " + file + ": no item template at \"" + asset->draggableObjectTemplate +
                               "\"; the level does not start",
                           this);
        return;
    }
    if (draggableContainers.size() < records.size()) {
        Engine::Log::Error(Who() + ": " + file + ": " + std::to_string(records.size()) + " items for " +
                               std::to_string(draggableContainers.size()) + " holders; the level does not start",
                           this);
        return;
    }
    // Every kind is checked before the first item is made, so a bad record at the end of the list
    // cannot leave a half-dealt panel.
    for (size_t i = 0; i < records.size(); ++i) {
        const bool taken = std::any_of(droppableObjects.begin(), droppableObjects.end(), [&](const auto& space) {
            return space && space->ObjectType() == records[i].type;
        });
        if (!taken) {
            Engine::Log::Error(Who() + ": " + file + ": draggableObjects[" + std::to_string(i) + "] is of kind " +
                                   ToString(records[i].type) + ", which no drop space takes; the level does not start",
                               this);
            return;
        }
    }
    // The panel's rectangles take their layout now: the holders are read as placed.
    Engine::UI::CanvasSystem::Of(*world).ResolveLayout();
    for (size_t i = 0; i < records.size(); ++i) {
        Engine::SceneObject* holder = draggableContainers[i].Get();
        Engine::SceneObject* made = itemTemplate->Instantiate(*world, Owner());
        auto* item = made ? made->GetComponentInChildren<UI::ItemDraggable>(true) : nullptr;
        if (!item) {
            Engine::Log::Error(Who() + ": the item template \"" + asset->draggableObjectTemplate + "\" holds no ItemDraggable", this);
            // The copy already stands under the panel, so it is destroyed before giving up.
            if (made) world->Destroy(made);
            return;
        }
        // The records are shuffled while the holders keep their order: if the draws are 2, 0, 1,
        // holder 0 gets record 2, holder 1 record 0 and holder 2 record 1.
        const int a = itemRandomiser.PopRandom();
        item->SetData(this, -1, records[static_cast<size_t>(a)], holder, holder ? holder->Position() : glm::vec3(0.0f));
        items.emplace_back(item);
    }
    activeItemsCount = static_cast<int>(records.size());
}

// The lookup goes through draggableObjects, not the dealt items; an object that is no
// ItemDraggable, or is not in that list, leaves the pool as it was.
void ItemLevelBonus::StartFinalMove(IDraggableObject* dragObj) {
    auto* dropped = dynamic_cast<UI::ItemDraggable*>(dragObj);
    for (size_t i = 0; dropped && i < draggableObjects.size(); ++i)
        if (draggableObjects[i].Get() == dropped) {
            itemRandomiser.Pop(static_cast<int>(i));
            return;
        }
}

void ItemLevelBonus::RemoveItem(IInteractableElem* elem) {
    if (!elem) return;
    Engine::SceneObject* holder = elem->Container();
    // An item can be its own container; the comparison keeps it from being destroyed as its
    // holder.
    if (holder && GetWorld() && holder != elem->Transf()) GetWorld()->Destroy(holder);
    // The pulse is counted by the panel, not by the tween: a placed item that fades out may be
    // destroyed before its pulse ends, and the bonus must still end.
    if (Engine::SceneObject* object = elem->Transf(); object && !object->IsDestroying())
        UI::TweenExtensions::TweenScale(object, nullptr, object->LocalScale().x + PulseBy, PulseTime, UI::TweenMode::PingPong, 1);
    // Started even when there is no object left to pulse, so every placed item is counted.
    StartRoutine(CountAfterPulse(Engine::Ref<ItemLevelBonus>(this)));
}

// Static and given a Ref, because the panel may be destroyed during the wait; the Ref is read only
// afterwards.
Engine::Routine ItemLevelBonus::CountAfterPulse(Engine::Ref<ItemLevelBonus> self) {
    co_await Engine::WaitSeconds{2.0f * PulseTime};
    ItemLevelBonus* me = self.Get();
    // Each item has its own routine, so overlapping pulses count separately: with two items left,
    // the first to end makes the count 1 and the second makes it 0 and wins.
    if (me && --me->activeItemsCount <= 0) me->Victory();
}

} // namespace Qorv::ZIVIDA
