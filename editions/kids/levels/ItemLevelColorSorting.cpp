/*
 * Hands the asset's pictures to the drop spaces, then gives the sets to the container in `queue`,
 * which takes over from there. Each step depends on the one before: an unreadable asset, refused
 * sets or a missing container ends InitLevel early.
 */
#include "editions/kids/levels/ItemLevelColorSorting.h"

#include "core/bus/MessageParameters.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/containers/UIStaticSetContainer.h"
#include "editions/kids/levels/LevelObjectColorSorting.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "editions/kids/DataLocation.h"

namespace Qorv::ZIVIDA {

namespace {

std::string FileOf(const LevelObjectBase* obj) { return obj ? obj->Name() + ".json" : std::string("(no asset)"); }

} // namespace

void ItemLevelColorSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    std::optional<LevelObjectColorSorting> asset = ReadLevelAsset<LevelObjectColorSorting>(obj, "LevelObjectColorSorting", Who());
    if (!asset) return;
    // Only pairs present on both sides are used: 3 spaces and 4 asset entries fill 3 spaces and
    // ignore the fourth entry, while spare spaces keep their picture.
    const size_t n = std::min(droppableObjects.size(), asset->droppableObjects.size());
    for (size_t i = 0; i < n; ++i)
        if (UI::ItemDroppableSpace* s = droppableObjects[i].Get()) s->SetPicture(this, asset->droppableObjects[i]);
    if (!CheckSetAsset(asset->draggableObjectTemplate, asset->sets, FileOf(obj))) return;
    UIStaticSetContainer* container = queue.Get();
    if (!HasContainer(container)) return;
    container->Init(this, asset->sets, itemTemplate.Get());
}

} // namespace Qorv::ZIVIDA
