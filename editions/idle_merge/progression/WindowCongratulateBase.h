#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <vector>

namespace Qorv {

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

} // namespace Qorv
