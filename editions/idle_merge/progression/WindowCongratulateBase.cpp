/*
 * Gives congratulation windows a shared exit. A derived window calls TakeReturnPage when it is
 * shown, and the exit button later acts on the page stored there.
 */
#include "editions/idle_merge/progression/WindowCongratulateBase.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/shop/ShopParts.h"

#include <algorithm>

namespace Qorv {

void WindowCongratulateBase::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowCongratulateBase> self(this);
    // The sound has its own click listener, apart from the exit action, which goes through the
    // press handling. The sound number is read at the press, so a changed field takes effect.
    if (Engine::UI::Button* button = btnExit.Get())
        button->OnClick().AddListener([self] {
            if (WindowCongratulateBase* window = self.Get()) Shop::PlaySound(window->soundOnExitClick);
        });
    Popups::OnPressed(btnExit.Get(), [self] {
        if (WindowCongratulateBase* window = self.Get()) window->Exit();
    });
}

void WindowCongratulateBase::TakeReturnPage(const MessageParameters& parameters) {
    // Index 1 counts among the Page values alone: the first is the page being opened. With an
    // empty canReturnToPages the result is Main whatever was sent.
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

} // namespace Qorv
