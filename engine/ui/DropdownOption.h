#pragma once

#include "engine/Fields.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Engine::UI {

/// One choice of a dropdown: a text and an optional picture.
struct DropdownOption {
    std::string text;
    Sprite image;

    /// Designer fields: text, image.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, text);
        QORV_FIELD(v, image);
    }
    bool operator==(const DropdownOption&) const = default;
};

} // namespace Engine::UI
