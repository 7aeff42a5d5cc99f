#pragma once

#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class DataResource;
class DataString;
}

namespace Qorv::UI {

/// The lobby's account strip: the login name (escaped: a player typed it), the rank's name, icon
/// and experience bar, and the credits (simple number format). It follows the credits record
/// ("resources.credits") through its change callback and redraws on a rank change (RankUp) and a
/// profile change (UpdateProfileInfo, ProfileLoaded). The records are looked up once the player
/// data has loaded (ProfileLoaded) and again, while missing, each time the strip is shown: a
/// lookup before the load would only report them missing. Without a login record the name reads
/// "UNKNOWN".
///
/// Designer fields after Window's: "login", "level", "credits", "expa", "rank", "dataLoginId"
/// ("strings.login").
class WindowAccountInfo : public Window {
public:
    Engine::Ref<Engine::UI::Text> login;
    Engine::Ref<Engine::UI::Text> level;
    Engine::Ref<Engine::UI::Text> credits;
    Engine::Ref<Engine::UI::Image> expa;
    Engine::Ref<Engine::UI::Image> rank;
    std::string dataLoginId = "strings.login";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, login);
        QORV_FIELD(v, level);
        QORV_FIELD(v, credits);
        QORV_FIELD(v, expa);
        QORV_FIELD(v, rank);
        QORV_FIELD(v, dataLoginId);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void AfterShow(const MessageParameters& parameters) override;

    /// Redraws the strip (see the class).
    void UpdateInfo();

private:
    void Bind();

    Engine::Ref<DataString> dataLogin;
    Engine::Ref<DataResource> dataCredits;
    Engine::Connection creditsChanged;
};

} // namespace Qorv::UI
