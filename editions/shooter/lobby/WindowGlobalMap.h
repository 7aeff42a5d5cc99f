#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/pages/Window.h"

namespace Qorv::UI {

/// The global map: on Message::ToMatchMaker it disables its start button (against a second
/// press) and asks the router for Page::Battle.
///
/// Designer fields after Window's: "startBattleButton".
class WindowGlobalMap : public Window {
public:
    Engine::Ref<Engine::UI::Button> startBattleButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, startBattleButton);
    }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
};

} // namespace Qorv::UI
