#pragma once

#include "engine/Fields.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The cloakroom: the hangar screen where the player looks through the unit's skins (its skin
/// selector does the stepping). A plain page-bound window that also listens to the UI service.
class WindowCloakroom : public Window {
public:
    void DeclareFields(Engine::FieldVisitor& v) { Window::DeclareFields(v); }

    std::string Description() const override { return "[WindowCloakroom] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    /// Hides the window.
    void CloseWindow() { Show(false, {}); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::UI
