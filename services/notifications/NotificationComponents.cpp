/*
 * Binds two component names to their service classes; both report the same StaticType, because
 * AndroidNotificationSystem inherits it from NotificationSystem.
 */
#include "services/notifications/NotificationComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/notifications/AndroidNotificationSystem.h"
#include "services/notifications/NotificationSystem.h"

namespace Qorv {

void RegisterNotificationComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<NotificationSystem>("NotificationSystem");
    ComponentRegistry::Register<AndroidNotificationSystem>("AndroidNotificationSystem");
}

} // namespace Qorv
