#pragma once

#include "services/notifications/NotificationLogic.h"

namespace Qorv::NOTIFICATIONS {

/// The Android logic: accepts every call and does nothing; a binding to the device's notifications
/// goes here.
class AndroidNotificationLogic : public NotificationLogic {};

} // namespace Qorv::NOTIFICATIONS
