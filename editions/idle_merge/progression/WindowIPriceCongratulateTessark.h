#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

namespace Qorv {

class IPrice;

/// What the two congratulations with an exit share: the page they return to (the payload's
/// return page when canReturnToPages lists it, else Main) and the exit button, which plays
/// soundOnExitClick and the press tween, then closes the window (Main) or sends SetPage [page].
class WindowCongratulateBase : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> btnExit;
    Engine::Ref<Engine::UI::Text> txtUpgradeDescription;
    Engine::Ref<Engine::UI::Image> imgUpgradeIcon;
    std::vector<Page> canReturnToPages;
    int soundOnExitClick = 12;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, btnExit);
        QORV_FIELD(v, txtUpgradeDescription);
        QORV_FIELD(v, imgUpgradeIcon);
        QORV_FIELD(v, canReturnToPages);
        QORV_FIELD(v, soundOnExitClick);
    }

    /// The page the exit returns to.
    Page FromPage() const { return fromPage; }
    /// The exit's action: Close at Main, else SetPage [FromPage] to the UI service.
    void Exit();

protected:
    void OnCreated() override;
    /// fromPage from the payload's second Page (see the class).
    void TakeReturnPage(const MessageParameters& parameters);

    Page fromPage = Page::Main;
};

/// The congratulation of any price or reward (quest rewards, time-warp rewards, bought upgrade
/// grades): its amount text, or its translated right text with the amount as {0}, and its large
/// picture (icon variant "slot", "hr").
///
/// Payload [page, IPrice, return page]. Designer fields: those of WindowCongratulateBase.
class WindowIPriceCongratulateTessark : public WindowCongratulateBase {
public:
    std::string Description() const override;
    void AfterShow(const MessageParameters& parameters) override;

    /// The price shown, or nullptr.
    IPrice* Bonus() const { return bonus.Get(); }

private:
    Engine::Ref<IPrice> bonus;
};

/// A congratulation with a given picture and text. Payload [page, icon path, description key,
/// return page]. Designer fields: those of WindowCongratulateBase.
class WindowNewDepartmentCongratulateTessark : public WindowCongratulateBase {
public:
    std::string Description() const override;
    void AfterShow(const MessageParameters& parameters) override;

    const std::string& IconPath() const { return iconPath; }
    const std::string& DescriptionText() const { return descriptionText; }

private:
    std::string iconPath;
    std::string descriptionText;
};

} // namespace Qorv
