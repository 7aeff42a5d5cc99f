/*
 * Shows a skin with a selection toggle and, while it is locked, the task that goes with it.
 * UpdateItem sets the toggle for the new skin and then redraws; UpdateData picks one of three
 * views: available, task still open, or unit type. ChangeSelectionText ends both paths, a redraw
 * and a player's switch, and selects the skin when the toggle is on.
 */
#include "editions/minor/tower/ItemSkinInformer.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::ZINDLE {

void ItemSkinInformer::OnCreated() {
    SkinItemBase::OnCreated();
    if (Engine::UI::Toggle* toggle = selectionToggle.Get()) {
        const Engine::Ref<ItemSkinInformer> self(this);
        // The listener ignores the value it is given, as ChangeSelectionText reads the toggle
        // itself; the checked reference covers an item destroyed before its toggle.
        toggle->OnValueChanged().AddListener([self](bool) {
            if (ItemSkinInformer* item = self.Get()) item->ChangeSelectionText();
        });
    }
}

void ItemSkinInformer::UpdateItem(DataUnitZindle* skin) {
    TakeSkin(skin);
    if (Engine::UI::Toggle* toggle = selectionToggle.Get(); toggle && skin) {
        // Set without notice so that the listener does not run halfway through the update. It must
        // precede UpdateData, which reads the toggle for the captions and for the selection; a
        // state left from the previous skin would select the new one.
        toggle->SetIsOnWithoutNotify(skin->Current());
        // A locked skin cannot be chosen: its toggle stays off and unusable.
        toggle->SetInteractable(!skin->Current() && skin->Available(Payer()));
    }
    UpdateData();
}

void ItemSkinInformer::UpdateData() {
    DataUnitZindle* skin = dataUnit.Get();
    if (!skin) return;
    const bool available = skin->Available(Payer());
    ReferenceUnitZindle* designer = skin->Reference();
    // The task view needs a designer record with an unmet requirement and a skin that is not
    // available: a bought or default skin hides its task even when the requirement is unmet.
    const bool taskOpen = designer && !designer->requirement.Check(Payer()) && !available;
    TowerParts::SetActive(unawailableContainer.Get(), taskOpen);
    TowerParts::SetActive(selectedContainer.Get(), available);
    // The designer record is certain to exist in this branch, because taskOpen includes that
    // check.
    if (taskOpen) {
        if (Engine::UI::Slider* slider = progressSlider.Get())
            slider->SetValue(static_cast<float>(designer->requirement.Percent(Payer())));
        TowerParts::SetText(progressText.Get(), designer->requirement.Text(Payer()));
        TowerParts::SetText(taskCaptionText.Get(), designer->requirement.Description());
    }
    Engine::SceneObject* type = unitTypeCaption.Get() ? unitTypeCaption->Owner() : nullptr;
    // What remains is a locked skin without an open task, for example one whose requirement is met
    // but which is neither bought nor default. It shows its unit type instead of progress.
    const bool showType = !taskOpen && !available;
    TowerParts::SetActive(type, showType);
    if (showType && designer) TowerParts::SetText(unitTypeCaption.Get(), ExtensionMethods::Translate(designer->typeUnit));
    ChangeSelectionText();
}

// A missing toggle counts as off. With the toggle on, SelectSkin runs at every call, so also at
// each redraw and not just when the player switches it.
void ItemSkinInformer::ChangeSelectionText() {
    const Engine::UI::Toggle* toggle = selectionToggle.Get();
    const bool on = toggle && toggle->IsOn();
    TowerParts::SetActive(selectCaption.Get(), !on);
    TowerParts::SetActive(selectedCaption.Get(), on);
    if (on) SelectSkin();
}

} // namespace Qorv::ZINDLE
