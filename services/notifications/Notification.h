#pragma once

#include "engine/Fields.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A notification the designer sets up to be scheduled (a plain record of a service's fields).
class Notification {
public:
    /// Localization key of the title.
    std::string title;
    /// Localization key of the text.
    std::string text;
    /// Minutes from scheduling until it shows.
    int32_t minutes = 1;
    /// The channel it is shown in.
    std::string channelId;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, title);
        QORV_FIELD(v, text);
        QORV_FIELD(v, minutes);
        QORV_FIELD(v, channelId);
    }

    /// Hands the record, untranslated, to the registered notifications service
    /// (StaticType::NotificationsEngine), which translates and schedules it.
    void Shedule() const;
};

} // namespace Qorv
