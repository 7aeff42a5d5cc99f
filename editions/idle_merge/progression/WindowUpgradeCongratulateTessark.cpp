/*
 * On each showing, takes an upgrade line from the payload and shows the description and icon of
 * the grade that line has at that moment.
 */
#include "editions/idle_merge/progression/WindowUpgradeCongratulateTessark.h"

#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

std::string WindowUpgradeCongratulateTessark::Description() const {
    return "[WindowUpgradeCongratulateTessark] " + Name();
}

void WindowUpgradeCongratulateTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    DataPermanentBonus* line = ExtensionMethods::Get<DataPermanentBonus*>(parameters, 0);
    bonus.Reset(line);
    bonusGrade.Reset(line ? line->CurrentGrade() : nullptr);
    ReferenceBonusGrade* grade = bonusGrade.Get();
    // Without a line or a current grade both references are already cleared, but the label and
    // picture keep what they showed before.
    if (!grade) return;
    if (Engine::UI::Text* label = txtUpgradeDescription.Get()) label->SetText(grade->Description());
    UI::ShowPicture(*this, imgUpgradeIcon.Get(), grade->Icon());
}

} // namespace Qorv
