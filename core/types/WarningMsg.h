#pragma once

#include "engine/Fields.h"

#include <string>
#include <utility>

namespace Qorv {

/// One warning for the modal warning window, carried by Message::Warning (by value): a header, a
/// message and the name of its icon (a picture under "Textures/MessageIcons/"). A plain value: it
/// travels in a parameter array by copy.
///
/// Designer fields (and JSON keys): "header", "message", "icon" (all empty by default).
class WarningMsg {
public:
    std::string header;
    std::string message;
    std::string icon;

    WarningMsg() = default;
    WarningMsg(std::string header, std::string message, std::string icon)
        : header(std::move(header)), message(std::move(message)), icon(std::move(icon)) {}

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, header);
        QORV_FIELD(v, message);
        QORV_FIELD(v, icon);
    }

    bool operator==(const WarningMsg&) const = default;
};

} // namespace Qorv
