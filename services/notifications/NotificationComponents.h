#pragma once

namespace Qorv {

/// Registers the notification services under the names scene files give them
/// ("NotificationSystem", "AndroidNotificationSystem"). Safe to call again.
void RegisterNotificationComponents();

} // namespace Qorv
