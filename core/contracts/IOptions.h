#pragma once

#include "core/registry/IStatic.h"
#include "core/types/OptionType.h"
#include "core/types/OptionsGroupType.h"
#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The options service (StaticType::Options): the player's settings, kept in the stored settings
/// and announced on the bus (Message::OptionSet, OptionApply, SettingsInit, SettingsSave). Values
/// of the sound options are mixer volumes from 0 to 1.
class IOptions : public virtual IStatic {
public:
    ~IOptions() override = default;
    /// Sends Message::OptionApply (core/bus/Message.h) to the service's subscribers for
    /// every option of the group, in load order.
    virtual void RequestOptions(OptionsGroupType group) = 0;
    /// The option's value; 0 for an option that does not exist.
    virtual float GetValue(OptionType type) const = 0;
};

} // namespace Qorv
