#pragma once

#include "services/notifications/INotificationLogic.h"

#include <string_view>

namespace Qorv::NOTIFICATIONS {

/// A platform logic that accepts every call and does nothing: no device notifications exist here.
class NotificationLogic : public INotificationLogic {
public:
    void Start() override {}
    void Destroy() override {}
    void UnShedule() override {}
    void UnShedule(int) override {}
    void Shedule(std::string_view, std::string_view, std::string_view, int) override {}
};

} // namespace Qorv::NOTIFICATIONS
