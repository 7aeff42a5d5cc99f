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
        v.Field("title", title);
        v.Field("text", text);
        v.Field("minutes", minutes, 1);
        v.Field("channelId", channelId);
    }

    /// Hands the record, untranslated, to the registered notifications service
    /// (StaticType::NotificationsEngine), which translates and schedules it.
    void Shedule() const;
};

} // namespace Qorv
