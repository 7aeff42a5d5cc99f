#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "flow/leaderboard/TransformMapper.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// The tournament window (its page is designer data, Tournament): its leaderboard tabs refresh
/// each time it is shown.
///
/// Designer fields after Window's: "placers" (the tabs, TransformMapper records).
class WindowTournament : public Window {
public:
    std::vector<TransformMapper> placers;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, placers);
    }

    /// "[WindowTournament] " + the object's name.
    std::string Description() const override;
    /// The base, then Init of every tab in order.
    void AfterShow(const MessageParameters& parameters) override;

protected:
    /// The tabs leave the buttons and tops they hold.
    void OnDestroyed() override;
};

} // namespace Qorv::UI
