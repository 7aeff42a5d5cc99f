#pragma once

#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "services/notifications/INotificationLogic.h"
#include "services/notifications/INotifications.h"
#include "services/notifications/Notification.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Qorv {

/// The local notifications service (StaticType::NotificationsEngine). It picks the platform's
/// logic when it is created (none on a desktop); when it starts it has the logic cancel every
/// notification of earlier runs, then schedules startNotifications afresh.
class NotificationSystem : public StaticBehaviour, public INotifications {
public:
    /// Scheduled, in order, every time the service starts (once a run).
    std::vector<Notification> startNotifications;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, startNotifications); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::NotificationsEngine; }

    /// Logs "Shedule notification! " and the channel at error level, then hands the notification,
    /// title and text translated, to the logic when there is one.
    void Shedule(std::string_view channelId, std::string_view title, std::string_view text, int minutes) override;

    /// The platform logic, or nullptr.
    NOTIFICATIONS::INotificationLogic* Logic() const { return logic.get(); }
    /// Replaces the platform's logic (a device binding, a test double); nullptr leaves none.
    void SetLogic(std::shared_ptr<NOTIFICATIONS::INotificationLogic> value) { logic = std::move(value); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<NOTIFICATIONS::INotificationLogic> logic;
};

} // namespace Qorv
