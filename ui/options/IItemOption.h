#pragma once

#include "core/contracts/IOptions.h"
#include "core/bus/ISender.h"
#include "core/types/OptionType.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv::UI {

/// A row of a settings tab: one option, shown and edited through its control element.
class IItemOption : public IUIItem, public ISender {
public:
    ~IItemOption() override = default;

    /// Shows or hides the row; shown, its control takes its own value again.
    virtual void Active(bool active) = 0;
    /// The value its control holds, in the option's range.
    virtual float GetOptionValue() = 0;
    /// Sets its control to a value of the option's range.
    virtual void SetOptionValue(float value) = 0;
    virtual OptionsGroupType GroupType() const = 0;
    virtual OptionType OptionItemType() const = 0;
    /// The name of its scene object.
    virtual std::string Name() const = 0;
    virtual void SetName(const std::string& value) = 0;
};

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
