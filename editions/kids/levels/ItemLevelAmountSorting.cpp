/*
 * Starts an amount-sorting level by reading its asset, checking its sets and handing them with the
 * item template to the static set container.
 */
#include "editions/kids/levels/ItemLevelAmountSorting.h"

#include "core/bus/MessageParameters.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/containers/UIStaticSetContainer.h"
#include "editions/kids/levels/LevelObjectAmountSorting.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "editions/kids/DataLocation.h"

namespace Qorv::ZIVIDA {

namespace {

std::string FileOf(const LevelObjectBase* obj) { return obj ? obj->Name() + ".json" : std::string("(no asset)"); }

} // namespace

void ItemLevelAmountSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    BindSpaces();
    std::optional<LevelObjectAmountSorting> asset = ReadLevelAsset<LevelObjectAmountSorting>(obj, "LevelObjectAmountSorting", Who());
    if (!asset) return;
    // One pool index per set, and below one per draggable container.
    setRandomiser = ListRandomizer(static_cast<int>(asset->sets.size()));
    itemRandomiser = ListRandomizer(static_cast<int>(draggableContainers.size()));
    items.clear();
    activeItemsCount = 0;
    // A refused asset stops here, after the item list and count were reset but before the
    // container receives any set.
    if (!CheckSetAsset(asset->draggableObjectTemplate, asset->sets, FileOf(obj))) return;
    UIStaticSetContainer* row = queue.Get();
    if (!HasContainer(row)) return;
    row->Init(this, asset->sets, itemTemplate.Get());
}

} // namespace Qorv::ZIVIDA
