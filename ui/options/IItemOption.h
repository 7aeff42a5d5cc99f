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

} // namespace Qorv::UI
