#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Qorv::UI {

/// A text label with the key it shows, set in the designer or by code.
/// Designer fields: "key", "text" (a reference to the label's Text component).
class LocalizationLabel {
public:
    std::string key;
    Engine::Ref<Engine::UI::Text> text;

    /// The label shows the translation of the key. A label that is missing (never set, or
    /// destroyed) is reported with the key and nothing else happens.
    void Localize() const;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, key);
        QORV_FIELD(v, text);
    }
};

} // namespace Qorv::UI
