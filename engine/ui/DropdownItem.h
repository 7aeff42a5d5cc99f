#pragma once

#include "engine/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

/// One item of an open dropdown list: a click chooses its option.
class DropdownItem final : public Selectable, public IPointerClickHandler {
public:
    DropdownItem(Dropdown* dropdown, int index) : dropdown(dropdown), index(index) {}
    /// The option it stands for.
    int Index() const { return index; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Ref<Dropdown> dropdown;
    int index = 0;
};

} // namespace Engine::UI
