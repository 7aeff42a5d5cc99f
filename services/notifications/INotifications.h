#pragma once

#include "core/registry/IStatic.h"

#include <string_view>

namespace Qorv {

/// The local notifications service (StaticType::NotificationsEngine).
class INotifications : public virtual IStatic {
public:
    ~INotifications() override = default;
    /// Schedules a notification minutes from now; title and text are localization keys.
    virtual void Shedule(std::string_view channelId, std::string_view title, std::string_view text, int minutes) = 0;
};

} // namespace Qorv
