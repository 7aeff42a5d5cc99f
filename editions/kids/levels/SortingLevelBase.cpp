#include "editions/kids/levels/SortingLevelBase.h"

#include "content/ObjectTemplate.h"
#include "core/bus/MessageParameters.h"
#include "core/contracts/IResourcesLoader.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LevelObjectBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/tweens/TweenExtensions.h"

#include <map>

namespace Qorv::ZIVIDA {

namespace {

// The tip's swell: 0.2 of a scale, 0.2 s each way.
constexpr float SwellBy = 0.2f;
constexpr float SwellTime = 0.2f;

std::string FileOf(const LevelObjectBase* obj) { return obj ? obj->Name() + ".json" : std::string("(no asset)"); }

} // namespace

// ---- shared ----

std::string SortingLevelBase::Who() const {
    std::string who = "[";
    who += ToString(LvlType());
    who += "] ";
    who += Name();
    return who;
}

void SortingLevelBase::BindSpaces() {
    for (const auto& space : droppableObjects)
        if (UI::ItemDroppableSpace* s = space.Get()) s->SetLevel(this);
}

bool SortingLevelBase::LoadTemplate(const std::string& path, const std::string& file) {
    IResourcesLoader* loader = ResourcesLoader();
    ObjectTemplate* found = loader && IsInsideAssets(path, Who()) ? loader->Load<ObjectTemplate>(path) : nullptr;
    itemTemplate.Reset(found);
    if (!found)
        Engine::Log::Error(Who() + ": " + file + ": no item template at \"" + path + "\"; the level does not start", this);
    return found != nullptr;
}

template <class Item>
bool SortingLevelBase::CheckKinds(const std::vector<Item>& records, const std::string& field, const std::string& file) {
    for (size_t i = 0; i < records.size(); ++i) {
        bool taken = false;
        for (const auto& space : droppableObjects)
            if (UI::ItemDroppableSpace* s = space.Get(); s && s->ObjectType() == records[i].type) taken = true;
        if (!taken) {
            Engine::Log::Error(Who() + ": " + file + ": " + field + "[" + std::to_string(i) + "] is of kind " +
                                   ToString(records[i].type) + ", which no drop space takes; the level does not start",
                               this);
            return false;
        }
    }
    return true;
}

template <class Set>
bool SortingLevelBase::CheckSetAsset(const std::string& templatePath, const std::vector<Set>& sets, const std::string& file) {
    if (!LoadTemplate(templatePath, file) || !CheckSets(sets, file, Who())) return false;
    for (size_t i = 0; i < sets.size(); ++i)
        if (!CheckKinds(sets[i].items, "sets[" + std::to_string(i) + "].items", file)) return false;
    return true;
}

bool SortingLevelBase::HasContainer(const void* container) {
    if (!container) {
        Engine::Log::Error(Who() + ": no item container; the level does not start", this);
        return false;
    }
    started = true;
    return true;
}

void SortingLevelBase::DestroySelf() {
    for (const auto& draggable : items)
        if (UI::ItemDraggable* d = draggable.Get()) d->DestroySelf();
    items.clear();
    ItemLevel::DestroySelf();
}

// ---- colour sorting ----

void ItemLevelColorSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    std::optional<LevelObjectColorSorting> asset = ReadLevelAsset<LevelObjectColorSorting>(obj, "LevelObjectColorSorting", Who());
    if (!asset) return;
    const size_t n = std::min(droppableObjects.size(), asset->droppableObjects.size());
    for (size_t i = 0; i < n; ++i)
        if (UI::ItemDroppableSpace* s = droppableObjects[i].Get()) s->SetPicture(this, asset->droppableObjects[i]);
    if (!CheckSetAsset(asset->draggableObjectTemplate, asset->sets, FileOf(obj))) return;
    UIStaticSetContainer* container = queue.Get();
    if (!HasContainer(container)) return;
    container->Init(this, asset->sets, itemTemplate.Get());
}

// ---- size sorting ----

void ItemLevelSizeSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    BindSpaces();
    std::optional<LevelObjectSizeSorting> asset = ReadLevelAsset<LevelObjectSizeSorting>(obj, "LevelObjectSizeSorting", Who());
    if (!asset) return;
    setRandomiser = ListRandomizer(static_cast<int>(asset->sets.size()));
    items.clear();
    activeItemsCount = 0;
    if (!CheckSetAsset(asset->draggableObjectTemplate, asset->sets, FileOf(obj))) return;
    if (UIVerticalSetQueue* column = uiVerticalSetQueue.Get()) {
        started = true;
        column->Init(this, asset->sets, itemTemplate.Get());
    } else if (UIStaticSetContainer* row = uiStaticSetContainer.Get()) {
        started = true;
        row->Init(this, asset->sets, itemTemplate.Get());
    } else {
        Engine::Log::Error(Who() + ": no item container; the level cannot be won", this);
    }
}

// ---- shape and type sorting ----

void ItemLevelShapeSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    BindSpaces();
    std::optional<LevelObjectShapeSorting> asset = ReadLevelAsset<LevelObjectShapeSorting>(obj, "LevelObjectShapeSorting", Who());
    if (!asset) return;
    itemCount = static_cast<int>(asset->draggableObjects.size());
    const std::string file = FileOf(obj);
    if (!LoadTemplate(asset->draggableObjectTemplate, file)) return;
    if (asset->draggableObjects.empty()) {
        Engine::Log::Error(Who() + ": " + file + ": \"draggableObjects\" holds no item; the level does not start", this);
        return;
    }
    if (!CheckKinds(asset->draggableObjects, "draggableObjects", file)) return;
    UIVerticalQueue* column = queue.Get();
    if (!HasContainer(column)) return;
    column->Init(this, asset->draggableObjects, itemTemplate.Get());
}

void ItemLevelTypeSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    items.clear();
    ItemLevelShapeSorting::InitLevel(obj, locationData);
    activeItemsCount = itemCount;
    itemRandomiser = ListRandomizer(itemCount);
}

// ---- amount sorting ----

void ItemLevelAmountSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    BindSpaces();
    std::optional<LevelObjectAmountSorting> asset = ReadLevelAsset<LevelObjectAmountSorting>(obj, "LevelObjectAmountSorting", Who());
    if (!asset) return;
    setRandomiser = ListRandomizer(static_cast<int>(asset->sets.size()));
    itemRandomiser = ListRandomizer(static_cast<int>(draggableContainers.size()));
    items.clear();
    activeItemsCount = 0;
    if (!CheckSetAsset(asset->draggableObjectTemplate, asset->sets, FileOf(obj))) return;
    UIStaticSetContainer* row = queue.Get();
    if (!HasContainer(row)) return;
    row->Init(this, asset->sets, itemTemplate.Get());
}

// ---- colouring ----

void ItemLevelColoring::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    const std::string who = "[ItemLevelColoring] " + Name();
    clickableCount = static_cast<int>(clickable.size());
    std::map<ItemTypes, int> parts;
    for (const auto& part : clickable)
        if (UI::ItemClickable* p = part.Get()) {
            p->SetLevel(this);
            ++parts[p->Type()];
        }
    std::optional<LevelObjectColoring> asset = ReadLevelAsset<LevelObjectColoring>(obj, "LevelObjectColoring", who);
    if (!asset) return;
    const std::string file = FileOf(obj);
    IResourcesLoader* loader = ResourcesLoader();
    ObjectTemplate* found = loader && IsInsideAssets(asset->selectableObjectTemplate, who)
                                ? loader->Load<ObjectTemplate>(asset->selectableObjectTemplate)
                                : nullptr;
    itemTemplate.Reset(found);
    if (!found) {
        Engine::Log::Error(who + ": " + file + ": no colour template at \"" + asset->selectableObjectTemplate +
                               "\"; the level does not start",
                           this);
        return;
    }
    if (asset->selectableObjects.empty()) {
        Engine::Log::Error(who + ": " + file + ": \"selectableObjects\" holds no colour; the level does not start", this);
        return;
    }
    // The level ends when every colour is used up: each colour needs uncoloured parts of its kind.
    std::map<ItemTypes, int> uses;
    for (size_t i = 0; i < asset->selectableObjects.size(); ++i) {
        const TypedItem& colour = asset->selectableObjects[i];
        const int have = parts[colour.type] - uses[colour.type];
        if (colour.useCount < 0 || colour.useCount > have) {
            Engine::Log::Error(who + ": " + file + ": selectableObjects[" + std::to_string(i) + "] (" +
                                   ToString(colour.type) + ") asks for " +
                                   (colour.useCount < 0 ? std::string("unlimited uses") : std::to_string(colour.useCount) + " uses") +
                                   ", the picture has " + std::to_string(have) +
                                   " parts of its kind left for it; the level could not end and does not start",
                               this);
            return;
        }
        uses[colour.type] += colour.useCount;
    }
    UIVerticalQueue* column = queue.Get();
    if (!column) {
        Engine::Log::Error(who + ": no colour container; the level does not start", this);
        return;
    }
    started = true;
    column->Init(this, asset->selectableObjects, found);
}

void ItemLevelColoring::OnError(const MessageParameters& parameters) {
    const ItemTypes kind = ExtensionMethods::Get<ItemTypes>(parameters, 0);
    UIVerticalQueue* column = queue.Get();
    if (!column) return;
    Engine::SceneObject* holder = nullptr;
    float base = 1.0f;
    if (!column->GetContainerTransf(kind, holder, base) || !holder) return;
    Engine::Ref<Engine::SceneObject> target(holder);
    UI::TweenExtensions::TweenScale(holder, [target, base] {
        if (Engine::SceneObject* h = target.Get())
            UI::TweenExtensions::TweenScale(h, nullptr, base, SwellTime, UI::TweenMode::OneWay, 1);
    }, base + SwellBy, SwellTime, UI::TweenMode::OneWay, 1);
}

} // namespace Qorv::ZIVIDA
