/*
 * Presents a price or reward as a congratulation, taking its text and picture from the price
 * itself and leaving the exit to the base class.
 */
#include "editions/idle_merge/progression/WindowIPriceCongratulateTessark.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"
#include "data/prices/IPrice.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

std::string WindowIPriceCongratulateTessark::Description() const {
    return "[WindowIPriceCongratulateTessark] " + Name();
}

void WindowIPriceCongratulateTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    IPrice* price = ExtensionMethods::Get<IPrice*>(parameters, 0);
    bonus.Reset(price);
    // Comes before the check for a price, so the exit leads to the right page even when there is
    // nothing to show.
    TakeReturnPage(parameters);
    if (!price) return;
    const std::string amount = price->GetAmountString(Payer());
    const std::string right = price->TextRight();
    // Without a right text the amount string is itself used as a translation key. Otherwise the
    // right text is translated first and the amount put in after: "Speed x{0}" with "2" reads
    // "Speed x2".
    if (Engine::UI::Text* label = txtUpgradeDescription.Get())
        label->SetText(right.empty() ? ExtensionMethods::Translate(amount)
                                     : ExtensionMethods::Format(ExtensionMethods::Translate(right), amount));
    UI::ShowPicture(*this, imgUpgradeIcon.Get(), price->GetIcon("slot", "hr"));
}

} // namespace Qorv
