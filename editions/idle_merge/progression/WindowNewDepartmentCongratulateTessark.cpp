/*
 * On each showing, takes a picture path and a text key from the payload, keeps both, and fills the
 * picture and the translated text of the congratulation.
 */
#include "editions/idle_merge/progression/WindowNewDepartmentCongratulateTessark.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

std::string WindowNewDepartmentCongratulateTessark::Description() const {
    return "[WindowNewDepartmentCongratulateTessark] " + Name();
}

void WindowNewDepartmentCongratulateTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // The index counts strings only, so the page at the front of the payload does not shift it: 0
    // is the icon path, 1 the description key.
    iconPath = ExtensionMethods::Get<std::string>(parameters, 0);
    descriptionText = ExtensionMethods::Get<std::string>(parameters, 1);
    TakeReturnPage(parameters);
    if (Engine::UI::Text* label = txtUpgradeDescription.Get())
        label->SetText(ExtensionMethods::Translate(descriptionText));
    UI::ShowPicture(*this, imgUpgradeIcon.Get(), iconPath);
}

} // namespace Qorv
