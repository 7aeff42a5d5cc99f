#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"

namespace Qorv::UI {

class ToggleContainer;

/// The link from one toggle to its container: templates bind Select to the toggle's change event.
///
/// Designer fields after UIBase's: "index" (0), "container", "toggle" (the one on the same object
/// when empty).
class ToggleReactor : public UIBase {
public:
    int index = 0;
    Engine::Ref<ToggleContainer> container;
    Engine::Ref<Engine::UI::Toggle> toggle;

    void DeclareFields(Engine::FieldVisitor& v);

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    ToggleContainer* Container() const { return container.Get(); }
    void SetContainer(ToggleContainer* value) { container.Reset(value); }

    /// The UIBase step; then the toggle on the same object when none is set.
    void Init() override;
    /// When its toggle is on, the container selects index.
    void Select();
};

} // namespace Qorv::UI
