#pragma once

#include "editions/shooter/ItemRows.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The hangar's weapon slots: when it starts it makes one slot selector (UIItemType::
/// ItemWindowSelectItem) per place of the weapon stack under gunsScroller, with [place,
/// ItemPrimary, WeaponSlot::Primary, allow empty, stacked, show index, itemScroller,
/// itemContentContainer]; filling again replaces them.
///
/// Designer fields after Window's: "gunsScroller", "slotsCount", "itemScroller",
/// "itemContentContainer".
class WindowGuns : public Window {
public:
    Engine::Ref<Engine::SceneObject> gunsScroller;
    int slotsCount = 0;
    Engine::Ref<Engine::SceneObject> itemScroller;
    Engine::Ref<Engine::SceneObject> itemContentContainer;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, gunsScroller);
        QORV_FIELD(v, slotsCount);
        QORV_FIELD(v, itemScroller);
        QORV_FIELD(v, itemContentContainer);
    }

    std::string Description() const override;
    /// Replaces the selectors (see the class).
    void Fill();
    /// Hides the window.
    void CloseWindow() { Show(false, {}); }
    /// The selector of a place, or nullptr.
    IUIItem* Slot(int index) const { return slotsDictionary.At(static_cast<size_t>(index)); }
    size_t SlotsMade() const { return slotsDictionary.Count(); }

protected:
    void OnStarted() override;

private:
    ItemRows slotsDictionary;
};

} // namespace Qorv::UI
