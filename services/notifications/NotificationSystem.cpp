#include "services/notifications/NotificationSystem.h"

#include "core/contracts/ILocalization.h"
#include "engine/Log.h"
#include "services/notifications/AndroidNotificationLogic.h"
#include "services/notifications/iOSNotificationLogic.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include <string>

namespace Qorv {

namespace {

std::shared_ptr<NOTIFICATIONS::INotificationLogic> PlatformLogic() {
#if defined(__ANDROID__)
    return std::make_shared<NOTIFICATIONS::AndroidNotificationLogic>();
#elif defined(__APPLE__) && TARGET_OS_IOS
    return std::make_shared<NOTIFICATIONS::iOSNotificationLogic>();
#else
    return nullptr;
#endif
}

// The localization service belongs to the UI framework, which this layer does not reach; until a
// lookup is available here a key stands for its own text, as it does for a key without a
// translation.
std::string Translate(std::string_view key) { return ExtensionMethods::Translate(key); }

} // namespace

void NotificationSystem::OnCreated() {
    StaticBehaviour::OnCreated();
    logic = PlatformLogic();
}

void NotificationSystem::OnStarted() {
    if (logic) {
        logic->Start();
        logic->UnShedule();
    }
    // A copy: a notification scheduled from here must not see the list change under it.
    const std::vector<Notification> notifications = startNotifications;
    for (const Notification& notification : notifications) notification.Shedule();
}

void NotificationSystem::OnDestroyed() {
    StaticBehaviour::OnDestroyed();
    if (logic) logic->Destroy();
}

void NotificationSystem::Shedule(std::string_view channelId, std::string_view title, std::string_view text,
                                 int minutes) {
    Engine::Log::Error("Shedule notification! " + std::string(channelId), this);
    if (!logic) return;
    logic->Shedule(channelId, Translate(title), Translate(text), minutes);
}

} // namespace Qorv
