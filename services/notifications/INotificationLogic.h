#pragma once

#include <string_view>

namespace Qorv::NOTIFICATIONS {

/// The one place that talks to the device's local notifications; a platform binding fills it.
class INotificationLogic {
public:
    virtual ~INotificationLogic() = default;
    /// The notification service started.
    virtual void Start() = 0;
    /// The notification service is being destroyed.
    virtual void Destroy() = 0;
    /// Cancels every notification scheduled earlier.
    virtual void UnShedule() = 0;
    /// Cancels one scheduled notification.
    virtual void UnShedule(int notificationId) = 0;
    /// Schedules a notification minutes from now; title and text are already translated.
    virtual void Shedule(std::string_view channelId, std::string_view title, std::string_view text, int minutes) = 0;
};

} // namespace Qorv::NOTIFICATIONS
