#pragma once

#include "services/notifications/NotificationLogic.h"

namespace Qorv::NOTIFICATIONS {

/// The iOS logic: accepts every call and does nothing; a binding to the device's notifications
/// goes here.
class iOSNotificationLogic : public NotificationLogic {};

} // namespace Qorv::NOTIFICATIONS
