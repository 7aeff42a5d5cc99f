/*
 * Forwards a notification record to whichever service the registry holds at the moment of the
 * call; without one the record is dropped with a warning, not queued.
 */
#include "services/notifications/Notification.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "services/notifications/INotifications.h"

namespace Qorv {

void Notification::Shedule() const {
    auto* service = ExtensionsBase::Instance<INotifications>(StaticType::NotificationsEngine);
    if (!service) {
        Engine::Log::Warning("Notifications service is not registered: notification of channel '" + channelId +
                             "' was not scheduled");
        return;
    }
    service->Shedule(channelId, title, text, minutes);
}

} // namespace Qorv
