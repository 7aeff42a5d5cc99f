#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class DataSeason;
class DataSeasons;
}

namespace Qorv::MABBEX {

/// Announces a new season with its picture; the try button is not implemented and only closes.
/// Designer fields after Window's: "seasonIcon", "tryButton".
class WindowNewSeason : public UI::Window {
public:
    Engine::Ref<Engine::UI::Image> seasonIcon;
    Engine::Ref<Engine::UI::Button> tryButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, seasonIcon);
        QORV_FIELD(v, tryButton);
    }

    std::string Description() const override { return "[WindowNewSeason] " + Name(); }
    /// Shows the icon of the announced record (a season or skin record of the parameters).
    void AfterShow(const MessageParameters& parameters) override;
    /// Logs "Try button of New Season Not Implemented" and closes at once.
    void OnTry();

protected:
    void OnCreated() override;
};

} // namespace Qorv::MABBEX
