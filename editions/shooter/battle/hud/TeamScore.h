#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Qorv::UI {

/// One team's score text of the battle screen.
///
/// Designer fields: "team", "text".
struct TeamScore {
    int team = 0;
    Engine::Ref<Engine::UI::Text> text;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, team);
        QORV_FIELD(v, text);
    }

    /// Shows the score as a whole number (nothing without a text).
    void SetScore(int score) const;
};

} // namespace Qorv::UI
