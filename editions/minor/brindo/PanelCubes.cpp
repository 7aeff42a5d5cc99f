/*
 * Builds the palette once at start from the player's block kinds, handing each record, the shared
 * toggle group and a position to the item factory. The collection must exist by then, since
 * nothing here looks for it again.
 */
#include "editions/minor/brindo/PanelCubes.h"

#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "editions/minor/brindo/DataCubes.h"
#include "engine/Log.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::BRINDO {

void PanelCubes::OnStarted() {
    UIBase::OnStarted();
    cubes.Reset(ExtensionsBase::GetDatas<DataCubes>(ReferenceType::Cubes));
    DataCubes* collection = cubes.Get();
    if (!collection) return;
    Engine::SceneObject* parent = root ? root->Owner() : nullptr;
    if (!parent) {
        Engine::Log::Error("[PanelCubes] " + Name() + ": no root to put the palette under", this);
        return;
    }
    int index = 0;
    // The index advances even when no item is made, so later numbers still match positions in the
    // collection.
    for (const auto& record : collection->Items())
        if (UI::IUIItem* item = ExtensionMethods::Create(UIItemType::ItemCube, parent,
                                                         {record.get(), toggleGroup.Get(), index++}))
            items.emplace_back(item);
}

std::vector<UI::IUIItem*> PanelCubes::Items() const {
    std::vector<UI::IUIItem*> out;
    for (const auto& item : items)
        if (UI::IUIItem* live = item.Get()) out.push_back(live);
    return out;
}

} // namespace Qorv::BRINDO
