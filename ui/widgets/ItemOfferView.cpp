/*
 * Fills an offer line from three strings, told apart in the message only by their order among its
 * texts.
 */
#include "ui/widgets/ItemOfferView.h"

#include "core/contracts/ILocalization.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv::UI {

namespace {

int NextInstanceNumber() {
    // One counter serves every item, so the first one made gets 1.
    static int last = 0;
    return ++last;
}

} // namespace

ItemOfferView::ItemOfferView() : instanceNumber(NextInstanceNumber()) {}

void ItemOfferView::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    Init(Get<std::string>(parameters, 0), Get<std::string>(parameters, 1), Get<std::string>(parameters, 2));
}

void ItemOfferView::Init(const std::string& leftIconPath, const std::string& text, const std::string& rightIconPath) {
    ShowPicture(*this, leftIcon.Get(), leftIconPath);
    // An empty key leaves the label's present text alone instead of blanking it.
    if (Engine::UI::Text* label = middleText.Get(); label && !text.empty())
        label->SetText(ExtensionMethods::Translate(text));
    ShowPicture(*this, rightIcon.Get(), rightIconPath);
}

} // namespace Qorv::UI
