#pragma once

#include "services/notifications/NotificationSystem.h"

namespace Qorv {

/// A notification service whose start neither cancels nor schedules anything; otherwise it is the
/// base service.
class AndroidNotificationSystem : public NotificationSystem {
protected:
    void OnStarted() override {}
};

} // namespace Qorv
