#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventHandlers.h"

namespace Engine::UI {

/// The transparent cover behind an open dropdown list: a click closes the list.
class DropdownBlocker final : public Behaviour, public IPointerClickHandler {
public:
    explicit DropdownBlocker(Dropdown* dropdown) : dropdown(dropdown) {}
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Ref<Dropdown> dropdown;
};

} // namespace Engine::UI
