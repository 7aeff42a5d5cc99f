#pragma once

#include "core/contracts/IOptions.h"
#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"

namespace Qorv::UI {

/// A tab of the settings window: the rows of one option group.
class ISettingGroup : public ISender, public ISubscriber {
public:
    ~ISettingGroup() override = default;

    /// Shows or hides the tab.
    virtual void Show(bool show) = 0;
    virtual OptionsGroupType Type() const = 0;
    virtual void SetType(OptionsGroupType value) = 0;
};

} // namespace Qorv::UI
