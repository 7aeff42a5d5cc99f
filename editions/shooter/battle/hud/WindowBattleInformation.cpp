/*
 * Adds one line of text, driven by messages, to the base window. Each override runs the Window
 * version first and then its own step: a log entry, or for BattleInformation the update of the
 * label.
 */
#include "editions/shooter/battle/hud/WindowBattleInformation.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <string>

namespace Qorv::UI {

void WindowBattleInformation::Initialize() {
    Window::Initialize();
    Engine::Log::Info(Owner()->Name() + ": Init", this);
}

void WindowBattleInformation::OnStarted() {
    Window::OnStarted();
    Engine::Log::Info(Owner()->Name() + ": Start", this);
}

void WindowBattleInformation::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message != Qorv::Message::BattleInformation) return;
    // Asks whether a string is there, not what it holds: an empty one still shows the label.
    // Without one the label is hidden but keeps its old text.
    const bool given = parameters.FindValue(&ParameterDetail::TypeOf<std::string>, 0) != nullptr;
    if (Engine::UI::Text* text = label.Get()) {
        if (given) text->SetText(ExtensionMethods::Get<std::string>(parameters, 0));
        text->Owner()->SetActive(given);
    }
    Engine::Log::Info(ExtensionMethods::Format("{0}: BattleInformation: {0}", Owner()->Name()), this);
}

} // namespace Qorv::UI
