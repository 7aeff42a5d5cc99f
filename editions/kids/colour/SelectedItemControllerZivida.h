#pragma once

#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "editions/kids/colour/ISelectableObject.h"
#include "editions/kids/colour/IClickableObject.h"
#include "editions/kids/colour/ISelectedItemController.h"
#include "engine/Ref.h"

namespace Qorv::ZIVIDA {

/// The selected colour of the colouring level (StaticType::SelectedItemController), held weakly.
/// A tap on a part uses the selected colour: of the part's kind, the colour spends a use and the
/// part is coloured; of another kind, one mistake goes to the game manager; nothing selected,
/// nothing happens. It subscribes to nothing.
class SelectedItemControllerZivida : public StaticBehaviour, public ISelectedItemController {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SelectedItemController; }

    Engine::Callbacks<ISelectableObject*>& OnSetSelected() override { return onSetSelected; }
    ISelectableObject* SelectedObject() const { return selectedObject.Get(); }
    /// The previous colour, when it differs, hears OnReset; then the value is stored and announced.
    void SetSelectedObject(ISelectableObject* value);
    void Select(ISelectableObject* selectableObject) override { SetSelectedObject(selectableObject); }
    /// Unselects only the selected colour.
    void Reset(ISelectableObject* selectableObject) override;
    void UseSelected(IClickableObject* clickableObject) override;

    /// The registered service, or nullptr.
    static ISelectedItemController* Find();

private:
    Engine::Callbacks<ISelectableObject*> onSetSelected;
    Engine::Ref<ISelectableObject> selectedObject;
};

} // namespace Qorv::ZIVIDA
