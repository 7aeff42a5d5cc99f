/*
 * Fills the weapon window with one item per rifle record each time it is shown. The collection is
 * looked up at creation and kept as a reference that is checked again at each show, while the
 * items of the previous show are removed before new ones are made.
 */
#include "editions/minor/kestrum/WindowWeaponsKestrum.h"

#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "editions/minor/kestrum/DataWeapons.h"
#include "engine/ui/RectTransform.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::KESTRUM {

void WindowWeaponsKestrum::OnCreated() {
    Window::OnCreated();
    dataWeapons.Reset(ExtensionsBase::GetDatas<DataWeapons>(ReferenceType::Weapons));
}

void WindowWeaponsKestrum::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Comes before the early return below, so a show without a collection leaves the window empty
    // instead of keeping old items.
    FlowWindows::DestroyItems(items);
    // A window made before the profile service finds the collection at its first show.
    if (!dataWeapons) dataWeapons.Reset(ExtensionsBase::GetDatas<DataWeapons>(ReferenceType::Weapons));
    DataWeapons* weapons = dataWeapons.Get();
    if (!weapons) return;
    Engine::SceneObject* parent = root ? root->Owner() : nullptr;
    for (const auto& record : weapons->Items())
        FlowWindows::CreateItem(items, UIItemType::ItemWeaponShop, parent, {record.get(), toggleGroup.Get()}, *this, "root");
}

// An item can be destroyed while its reference stays in the list, so the result may be shorter
// than the list.
std::vector<UI::IUIItem*> WindowWeaponsKestrum::Items() const {
    std::vector<UI::IUIItem*> out;
    for (const auto& item : items)
        if (UI::IUIItem* live = item.Get()) out.push_back(live);
    return out;
}

} // namespace Qorv::KESTRUM
