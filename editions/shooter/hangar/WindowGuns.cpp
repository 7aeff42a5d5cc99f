/*
 * Builds the row of weapon selectors once at start, and again whenever Fill is called.
 */
#include "editions/shooter/hangar/WindowGuns.h"

#include "core/types/ItemShopType.h"
#include "data/contracts/WeaponSlot.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string WindowGuns::Description() const { return "[WindowGuns] " + Owner()->Name(); }

void WindowGuns::OnStarted() {
    Window::OnStarted();
    Fill();
}

void WindowGuns::Fill() {
    slotsDictionary.Clear();
    // Without a scroller the selectors go directly under the window's own object.
    Engine::SceneObject* parent = gunsScroller.Get() ? gunsScroller.Get() : Owner();
    // Only the place differs between selectors: a count of 3 gives 0, 1 and 2, and 0 leaves the
    // list empty.
    for (int i = 0; i < slotsCount; ++i)
        slotsDictionary.Create(UIItemType::ItemWindowSelectItem, parent,
                               MessageParameters(i, ItemShopType::ItemPrimary, WeaponSlot::Primary, true, true, true,
                                                 itemScroller.Get(), itemContentContainer.Get()));
}

} // namespace Qorv::UI
