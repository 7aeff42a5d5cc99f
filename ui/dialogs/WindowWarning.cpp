/*
 * Turns a Warning message into a filled, visible window. Reaction takes the first WarningMsg among
 * the parameters and hands it to ShowWarning, which fills whichever elements are set and shows the
 * window last, so it appears with its new content. A Warning that carries no WarningMsg changes
 * nothing.
 */
#include "ui/dialogs/WindowWarning.h"

#include "content/SpriteAsset.h"
#include "core/bus/MessageParameter.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/types/WarningMsg.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Qorv::UI {

std::string WindowWarning::Description() const { return "[WindowWarning] " + Name(); }

void WindowWarning::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Warning) return;
    for (const MessageParameter& parameter : parameters) {
        if (const WarningMsg* warning = parameter.As<WarningMsg>()) {
            ShowWarning(*warning);
            return;
        }
    }
}

void WindowWarning::ShowWarning(const WarningMsg& warning) {
    if (Engine::UI::Text* text = warningText.Get()) {
        text->SetText(warning.message);
        text->SetFontSize(MessageFontSize);
    }
    if (Engine::UI::Text* text = header.Get()) text->SetText(warning.header);
    Engine::UI::Image* image = icon.Get();
    // An empty icon name names the folder, not a picture.
    if (image && !warning.icon.empty()) {
        IResourcesLoader* loader = ResourcesLoader();
        // The name is appended to the folder as it stands: "coin" loads
        // "Textures/MessageIcons/coin".
        if (SpriteAsset* picture = loader ? loader->Load<SpriteAsset>(IconFolder + warning.icon) : nullptr)
            image->SetSprite(picture->Sprite());
    }
    Show(true, MessageParameters());
}

// Both buttons do the same here; neither handler reports which one was clicked.
void WindowWarning::OnClickOk() { Show(false, MessageParameters()); }

void WindowWarning::OnClickCancel() { Show(false, MessageParameters()); }

} // namespace Qorv::UI
