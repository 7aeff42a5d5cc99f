/*
 * Shows a price as an amount, a caption and pictures. Initialize stores the layout choices and
 * hands the price to UpdateItem, which fills the labels first, then sets the backs from what the
 * labels hold, and does the pictures last. Nothing is refreshed between calls to UpdateItem.
 */
#include "ui/widgets/ItemPriceView.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"
#include "data/prices/IPrice.h"
#include "engine/Log.h"
#include "ui/widgets/ShowPicture.h"

#include <algorithm>

namespace Qorv::UI {

void ItemPriceView::Move(int) {
    Engine::Log::Error("[ItemPriceView] " + Name() + ": Move is not implemented", this);
}

void ItemPriceView::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // Each index counts within its own type, hence 0 three times. Both fields must be set before
    // UpdateItem, which reads them to place the texts and hide backs.
    reverseTextPositions = Get<bool>(parameters, 0);
    option = Get<std::vector<PriceViewOption>>(parameters, 0);
    UpdateItem(Get<IPrice*>(parameters, 0));
}

void ItemPriceView::UpdateItem(IPrice* newPrice) {
    if (!newPrice) {
        Engine::Log::Error("Error of update ItemPriceView by null IPrice for item " + Name(), this);
        return;
    }
    price.Reset(newPrice);
    Owner()->SetName(ToString(itemType) + "[" + newPrice->Id() + "]");
    iconPath = newPrice->Icon();

    // Only the texts swap sides; the colour and the backs stay tied to the fields textRight and
    // textLeft.
    Engine::UI::Text* amountLabel = reverseTextPositions ? textLeft.Get() : textRight.Get();
    Engine::UI::Text* captionLabel = reverseTextPositions ? textRight.Get() : textLeft.Get();
    const std::string amount = newPrice->GetAmountString(Payer());
    const std::string format = newPrice->TextRight();
    // If the right text translates to "from {0}" and the amount is "250", the label reads "from
    // 250".
    const std::string amountText =
        format.empty() ? amount : ExtensionMethods::Format(ExtensionMethods::Translate(format), amount);
    SetText(amountLabel, textRightBack.Get(), amountText);
    SetText(captionLabel, textLeftBack.Get(), ExtensionMethods::Translate(newPrice->TextLeft()));

    const glm::vec4 color = newPrice->Color();
    if (Engine::UI::Text* label = textRight.Get()) label->SetColor(color);
    if (Engine::UI::Text* label = textLeft.Get()) label->SetColor(color);

    // A back shows behind a text only (an empty one is a blank cell), and an option can hide it.
    const auto shows = [](const Engine::UI::Text* label) { return label && !label->GetText().empty(); };
    // Comes after both SetText calls and so decides the final state of the backs, each judged by
    // the label on its own side.
    if (Engine::SceneObject* back = textRightBack.Get())
        back->SetActive(!HasOption(PriceViewOption::HideRight) && shows(textRight.Get()));
    if (Engine::SceneObject* back = textLeftBack.Get())
        back->SetActive(!HasOption(PriceViewOption::HideLeft) && shows(textLeft.Get()));

    Engine::UI::Image* icon = valutaIcon.Get();
    // Without valutaIcon the background picture is left untouched too.
    if (!icon) return;
    ShowPicture(*this, icon, iconPath.empty() ? iconByDefault : iconPath);
    if (Engine::UI::Image* background = imageIconBG.Get()) ShowPicture(*this, background, newPrice->GetIcon("back", ""));
}

void ItemPriceView::SetValue(const std::string& text) {
    // Changes the text alone: the label's active state and the backs stay as they were, and the
    // next UpdateItem can overwrite it.
    if (Engine::UI::Text* label = textRight.Get()) label->SetText(text);
}

void ItemPriceView::SetText(Engine::UI::Text* label, Engine::SceneObject* back, const std::string& value) {
    if (!label) return;
    if (back) back->SetActive(!value.empty() && value != "0");
    label->Owner()->SetActive(!value.empty());
    label->SetText(value);
}

bool ItemPriceView::HasOption(PriceViewOption value) const {
    return std::find(option.begin(), option.end(), value) != option.end();
}

} // namespace Qorv::UI
