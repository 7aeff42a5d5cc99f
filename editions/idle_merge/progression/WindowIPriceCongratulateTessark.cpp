#include "editions/idle_merge/progression/WindowIPriceCongratulateTessark.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/ISounds.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "data/prices/IPrice.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "ui/widgets/ShowPicture.h"

#include <algorithm>

namespace Qorv {

void WindowCongratulateBase::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowCongratulateBase> self(this);
    if (Engine::UI::Button* button = btnExit.Get())
        button->OnClick().AddListener([self] {
            if (WindowCongratulateBase* window = self.Get()) Shop::PlaySound(window->soundOnExitClick);
        });
    Popups::OnPressed(btnExit.Get(), [self] {
        if (WindowCongratulateBase* window = self.Get()) window->Exit();
    });
}

void WindowCongratulateBase::TakeReturnPage(const MessageParameters& parameters) {
    const Page back = ExtensionMethods::Get<Page>(parameters, 1);
    const bool allowed = std::find(canReturnToPages.begin(), canReturnToPages.end(), back) != canReturnToPages.end();
    fromPage = allowed ? back : Page::Main;
}

void WindowCongratulateBase::Exit() {
    // A press that ends after the window was left changes no page.
    if (!OnScreen()) return;
    if (fromPage == Page::Main) Close(0.0f);
    else ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::SetPage, {fromPage});
}

std::string WindowIPriceCongratulateTessark::Description() const {
    return "[WindowIPriceCongratulateTessark] " + Name();
}

void WindowIPriceCongratulateTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    IPrice* price = ExtensionMethods::Get<IPrice*>(parameters, 0);
    bonus.Reset(price);
    TakeReturnPage(parameters);
    if (!price) return;
    const std::string amount = price->GetAmountString(Payer());
    const std::string right = price->TextRight();
    if (Engine::UI::Text* label = txtUpgradeDescription.Get())
        label->SetText(right.empty() ? ExtensionMethods::Translate(amount)
                                     : ExtensionMethods::Format(ExtensionMethods::Translate(right), amount));
    UI::ShowPicture(*this, imgUpgradeIcon.Get(), price->GetIcon("slot", "hr"));
}

std::string WindowNewDepartmentCongratulateTessark::Description() const {
    return "[WindowNewDepartmentCongratulateTessark] " + Name();
}

void WindowNewDepartmentCongratulateTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    iconPath = ExtensionMethods::Get<std::string>(parameters, 0);
    descriptionText = ExtensionMethods::Get<std::string>(parameters, 1);
    TakeReturnPage(parameters);
    if (Engine::UI::Text* label = txtUpgradeDescription.Get())
        label->SetText(ExtensionMethods::Translate(descriptionText));
    UI::ShowPicture(*this, imgUpgradeIcon.Get(), iconPath);
}

} // namespace Qorv
