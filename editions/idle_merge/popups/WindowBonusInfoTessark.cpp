/*
 * Keeps the price handed over on showing and draws it through Draw, which UpdateInfo uses again
 * for a redraw while that price lives. The close is asked for last, after the drawing.
 */
#include "editions/idle_merge/popups/WindowBonusInfoTessark.h"

#include "core/contracts/ILocalization.h"
#include "data/prices/IPrice.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

std::string WindowBonusInfoTessark::Description() const { return "[WindowBonusInfoTessark] " + Name(); }

void WindowBonusInfoTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    IPrice* given = ExtensionMethods::Get<IPrice*>(parameters, 0);
    // Also done with null, which drops the price of an earlier showing so that UpdateInfo cannot
    // draw it again.
    price.Reset(given);
    // A price that is not an engine object cannot be kept, but it is still shown now.
    if (given) Draw(*given);
    Close(static_cast<float>(timeoutSec));
}

void WindowBonusInfoTessark::UpdateInfo() {
    if (IPrice* shown = price.Get()) Draw(*shown);
}

void WindowBonusInfoTessark::Draw(IPrice& shown) {
    if (Engine::UI::Text* name = txtBonusName.Get()) {
        std::string text = shown.TextRight();
        // The fallback is picked before translating, so the amount text goes through Translate as
        // well.
        if (text.empty()) text = shown.GetAmountString(Payer());
        name->SetText(ExtensionMethods::Translate(text));
    }
    UI::ShowPicture(*this, imgBonusIcon.Get(), shown.GetIcon("slot", "hr"));
}

} // namespace Qorv
