#pragma once

#include "core/bus/ISender.h"
#include "core/types/OptionType.h"
#include "ui/items/IUIItem.h"

namespace Qorv::UI {

/// A control that edits one option value (a dropdown, slider, text box or toggle). Each edit of
/// the player is sent as Message::OptionChanged [value in the option's range, OptionType].
class IItemOptionElement : public IUIItem, public ISender {
public:
    ~IItemOptionElement() override = default;

    /// The value the control holds, in the option's range.
    virtual float GetValue() = 0;
    /// Sets the control (without it counting as an edit).
    virtual void SetValue(float value) = 0;
    /// The player changed the control: sends OptionChanged. Bound to the control's change event.
    virtual void OnValueChange() = 0;
    virtual OptionType Type() const = 0;
    virtual void SetType(OptionType value) = 0;
};

} // namespace Qorv::UI
