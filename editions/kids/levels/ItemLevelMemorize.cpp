/*
 * Builds a grid of cells with treasures at random places, covers them after a look, and flies each
 * found treasure into a row of slots. InitLevel gathers the slots first because CheckAsset
 * compares their number with treasureCount; Fill then creates the cells and starts CoverRoutine.
 * ItemClick takes a slot out of `foundedItems` for each find, and the end of the flight raises
 * `count`, which decides the victory. Flights and the cover routine outlast the calls that start
 * them, so they hold references and test them again before use.
 */
#include "editions/kids/levels/ItemLevelMemorize.h"

#include "editions/kids/levels/HiddenItem.h"
#include "editions/kids/levels/LevelObjectMemorize.h"

#include "content/ObjectTemplate.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/contracts/IUI.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/drag/KidsTransforms.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISound.h"
#include "ui/tweens/TweenExtensions.h"
#include "editions/kids/DataLocation.h"

namespace Qorv::ZIVIDA {

void ItemLevelMemorize::Initialize(const MessageParameters& parameters) {
    // Without a parent object at index 0, or without an owner, the panel stays where it is in the
    // hierarchy.
    if (Engine::SceneObject* parent = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0); parent && Owner())
        Owner()->SetParent(parent);
}

bool ItemLevelMemorize::CheckAsset(const LevelObjectMemorize& asset, const std::string& file) {
    const std::string who = "[ItemLevelMemorize] " + Name() + ": " + file + ": ";
    const int cells = asset.height * asset.width;
    // Both sides are tested on their own because two negative ones would give a positive product:
    // -3 x -4 is 12. With 10 treasures, a 3 x 4 grid passes with 2 empty cells, while 3 x 3 has
    // only 9 and is refused.
    if (asset.height <= 0 || asset.width <= 0 || treasureCount < 1 || treasureCount > cells) {
        Engine::Log::Error(who + "a grid of " + std::to_string(asset.height) + " x " + std::to_string(asset.width) +
                               " cannot hold " + std::to_string(treasureCount) + " treasures; the level does not start",
                           this);
        return false;
    }
    // One picture is enough, since Fill deals the pictures again once all have been used.
    if (asset.treasures.empty()) {
        Engine::Log::Error(who + "\"treasures\" holds no picture; the level does not start", this);
        return false;
    }
    if (static_cast<int>(foundedItems.size()) < treasureCount) {
        Engine::Log::Error(who + "the found row has " + std::to_string(foundedItems.size()) + " slot images for " +
                               std::to_string(treasureCount) + " treasures; the level does not start",
                           this);
        return false;
    }
    return true;
}

void ItemLevelMemorize::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    const std::string who = "[ItemLevelMemorize] " + Name();
    // The slots of the found row, in child order, emptied and hidden until a treasure lands.
    foundedItems.clear();
    // The panel's rectangles take their layout now: the slots are read as placed.
    if (Engine::World* world = GetWorld()) Engine::UI::CanvasSystem::Of(*world).ResolveLayout();
    Engine::SceneObject* root = UI() ? UI()->Root() : nullptr;
    if (Engine::SceneObject* row = foundRoot.Get())
        for (Engine::SceneObject* child : row->Children()) {
            // Children without an image are not slots and are left untouched, so they do not count
            // towards the slots CheckAsset requires.
            auto* image = child->GetComponent<Engine::UI::Image>();
            if (!image) continue;
            // The place is stored relative to the UI root rather than in world space, so it stays
            // right if the root moves before a treasure is found. ItemClick turns it back into a
            // world position.
            foundedItems.push_back({Engine::Ref<Engine::UI::Image>(image), ToLocal(root, child->Position()),
                                    Engine::Ref<Engine::SceneObject>(child)});
            image->SetSprite({});
            child->SetActive(false);
        }
    std::optional<LevelObjectMemorize> asset = ReadLevelAsset<LevelObjectMemorize>(obj, "LevelObjectMemorize", who);
    if (!asset || !CheckAsset(*asset, LevelAssetFile(obj))) return;
    Fill(*asset);
}

void ItemLevelMemorize::Fill(const LevelObjectMemorize& asset) {
    const std::string who = "[ItemLevelMemorize] " + Name();
    IResourcesLoader* loader = ResourcesLoader();
    Engine::World* world = GetWorld();
    ObjectTemplate* cellTemplate = loader && world && IsInsideAssets(asset.hiddenObjectTemplate, who)
                                       ? loader->Load<ObjectTemplate>(asset.hiddenObjectTemplate)
                                       : nullptr;
    if (!cellTemplate) {
        Engine::Log::Error(who + ": " + LevelAssetFile(Asset()) + ": no cell template at \"" + asset.hiddenObjectTemplate +
                               "\"; the level does not start",
                           this);
        return;
    }
    const int cells = asset.height * asset.width;
    ListRandomizer pool(cells);
    std::vector<bool> holds(static_cast<size_t>(cells), false);
    // Draws do not repeat within a round and CheckAsset has kept treasureCount within the number
    // of cells, so exactly treasureCount flags are set.
    for (int i = 0; i < treasureCount; ++i) holds[static_cast<size_t>(pool.PopRandom())] = true;
    // The same pool then deals the pictures, a new round each time all were dealt.
    pool.Reset(static_cast<int>(asset.treasures.size()));
    items.clear();
    Engine::SceneObject* parent = hiddenRoot ? hiddenRoot.Get() : Owner();
    // The cells receive the address of this local copy, which ends with Fill, so the pointer is
    // valid only during their Initialize call.
    LoadingItem loadingItem = asset.loadingItem;
    for (int i = 0; i < cells; ++i) {
        Engine::SceneObject* made = cellTemplate->Instantiate(*world, parent);
        auto* cell = made ? made->GetComponentInChildren<UI::HiddenItem>(true) : nullptr;
        if (!cell) {
            Engine::Log::Error(who + ": the cell template \"" + asset.hiddenObjectTemplate + "\" holds no HiddenItem", this);
            // The object just made is removed, and the return comes before `started` is set and
            // before any covering begins.
            if (made) world->Destroy(made);
            return;
        }
        const bool treasure = holds[static_cast<size_t>(i)];
        // Only treasure cells draw from the pool, so empty ones do not use up pictures. With 4
        // pictures and 10 treasures, each picture appears twice and two of them a third time.
        const std::string picture = treasure ? asset.treasures[static_cast<size_t>(pool.PopRandom())] : std::string();
        cell->Initialize(MessageParameters(this, treasure, asset.blind, &loadingItem, parent, picture));
        items.emplace_back(cell);
    }
    started = true;
    StartRoutine(CoverRoutine(Engine::Ref<ItemLevelMemorize>(this)));
}

// Static and given a reference, so the suspended routine never depends on a raw `this`. The level
// can be destroyed during any of the waits, which is why `self` is tested after each one.
Engine::Routine ItemLevelMemorize::CoverRoutine(Engine::Ref<ItemLevelMemorize> self) {
    if (!self) co_return;
    co_await Engine::WaitSeconds{self->showTime};
    // The size is read anew on each pass because RemoveItem can shorten the list during the waits.
    // With the default times the first cell is covered after 3 s, the second after 3.05 s and the
    // twelfth after about 3.55 s.
    for (size_t i = 0; self && i < self->items.size(); ++i) {
        if (i > 0) co_await Engine::WaitSeconds{self->coverInterval};
        if (!self) co_return;
        if (UI::HiddenItem* cell = self->items[i].Get()) cell->Hide();
    }
}

void ItemLevelMemorize::ItemClick(const std::string& id, Engine::SceneObject* item) {
    if (foundedItems.empty()) {
        Engine::Log::Error("[ItemLevelMemorize] " + Name() + ": a treasure was found with no free slot left", this);
        return;
    }
    // The slot is taken at the tap, not at the landing, so two treasures in flight at once head
    // for different slots.
    FoundedItem slot = foundedItems.front();
    foundedItems.erase(foundedItems.begin());
    if (!item) return;
    // The slot's place was kept in the UI root's frame; the flight ends on it wherever the cell is.
    Engine::SceneObject* root = UI() ? UI()->Root() : nullptr;
    // The fourth component of 1 makes the matrix apply the root's translation as well as its
    // rotation and scale.
    const glm::vec3 target = root ? glm::vec3(root->LocalToWorld() * glm::vec4(slot.position, 1.0f)) : slot.position;
    Engine::Ref<ItemLevelMemorize> self(this);
    Engine::Ref<Engine::SceneObject> flown(item);
    const std::string small = id + "_small";
    UI::TweenExtensions::TweenGlobalPosition(item, [self, flown, slot, small] {
        ItemLevelMemorize* me = self.Get();
        if (!me) return;
        if (Engine::UI::Image* image = slot.image.Get()) {
            // The slot shows its own small picture, so an id of "fox" loads "fox_small"; the flown
            // object is only switched off below.
            LoadSprite(me->ResourcesLoader(), image, small);
            if (image->Owner()) image->Owner()->SetActive(true);
        }
        if (Engine::SceneObject* treasure = flown.Get()) treasure->SetActive(false);
        // Finds count on landing, so the victory waits for the last flight to end. Testing for
        // equality reports it once, when `count` reaches treasureCount.
        if (++me->count == me->treasureCount) me->Victory();
    }, target, movingItemTime, UI::TweenMode::OneWay, 1, 0.0f);
}

void ItemLevelMemorize::RemoveItem(UI::HiddenItem* cell) {
    // Only the list of cells shrinks; the finds in `count` and the free slots stay as they are.
    std::erase_if(items, [cell](const Engine::Ref<UI::HiddenItem>& ref) { return ref.Get() == cell; });
}

} // namespace Qorv::ZIVIDA
