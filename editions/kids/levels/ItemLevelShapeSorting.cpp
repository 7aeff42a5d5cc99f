/*
 * Loads a sorting level's asset and deals its items into the vertical queue. The base set-up and
 * the binding of the spaces come first, then the asset is read and its template, item list, kinds
 * and queue are checked in turn. Each failed check returns at once, so the queue is only filled
 * once all of them have passed.
 */
#include "editions/kids/levels/ItemLevelShapeSorting.h"

#include "core/bus/MessageParameters.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/LevelObjectShapeSorting.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "engine/Log.h"
#include "editions/kids/containers/UIVerticalQueue.h"
#include "editions/kids/DataLocation.h"

namespace Qorv::ZIVIDA {

namespace {

std::string FileOf(const LevelObjectBase* obj) { return obj ? obj->Name() + ".json" : std::string("(no asset)"); }

} // namespace

void ItemLevelShapeSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    BindSpaces();
    std::optional<LevelObjectShapeSorting> asset = ReadLevelAsset<LevelObjectShapeSorting>(obj, "LevelObjectShapeSorting", Who());
    if (!asset) return;
    // Set before the later checks, so a refused asset still leaves its item count here;
    // ItemLevelTypeSorting reads it as soon as this method returns.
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

} // namespace Qorv::ZIVIDA
