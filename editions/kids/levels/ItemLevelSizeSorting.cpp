/*
 * Loads a size sorting asset and hands its sets to a single container: the vertical set queue when
 * one is bound, otherwise the static set container. The level counts as started only when the
 * asset has passed its check and a container was found.
 */
#include "editions/kids/levels/ItemLevelSizeSorting.h"

#include "core/bus/MessageParameters.h"
#include "editions/kids/LevelObjectBase.h"
#include "engine/Log.h"
#include "editions/kids/containers/UIStaticSetContainer.h"
#include "editions/kids/containers/UIVerticalSetQueue.h"
#include "editions/kids/levels/LevelObjectSizeSorting.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "editions/kids/DataLocation.h"

namespace Qorv::ZIVIDA {

namespace {

std::string FileOf(const LevelObjectBase* obj) { return obj ? obj->Name() + ".json" : std::string("(no asset)"); }

} // namespace

void ItemLevelSizeSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    BindSpaces();
    std::optional<LevelObjectSizeSorting> asset = ReadLevelAsset<LevelObjectSizeSorting>(obj, "LevelObjectSizeSorting", Who());
    if (!asset) return;
    // The state of an earlier load is replaced before the check, so a refused asset does not leave
    // old items behind.
    setRandomiser = ListRandomizer(static_cast<int>(asset->sets.size()));
    items.clear();
    activeItemsCount = 0;
    if (!CheckSetAsset(asset->draggableObjectTemplate, asset->sets, FileOf(obj))) return;
    if (UIVerticalSetQueue* column = uiVerticalSetQueue.Get()) {
        // Set before Init, so whatever Init calls back on this level already finds it started.
        started = true;
        column->Init(this, asset->sets, itemTemplate.Get());
    } else if (UIStaticSetContainer* row = uiStaticSetContainer.Get()) {
        started = true;
        row->Init(this, asset->sets, itemTemplate.Get());
    } else {
        Engine::Log::Error(Who() + ": no item container; the level cannot be won", this);
    }
}

} // namespace Qorv::ZIVIDA
