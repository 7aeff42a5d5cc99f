/*
 * Sets up the store's two buttons on each show, before the window's own after-show runs.
 * Visibility follows the page, and a button that is not set is skipped.
 */
#include "ui/shop/WindowStore.h"

#include "core/types/Page.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

void WindowStore::AfterShow(const MessageParameters& parameters) {
    const Page page = ExtensionMethods::Get<Page>(parameters, 0);
    Engine::Ref<WindowStore> self(this);
    if (Engine::UI::Button* button = autoButton.Get()) {
        if (Engine::SceneObject* object = button->Owner()) object->SetActive(page == Page::Order);
        // Assigning the new connection replaces the one from the last show, so repeated shows do
        // not pile up handlers.
        autoClicks = button->OnClick().Connect([self] {
            if (WindowStore* window = self.Get()) window->OnAutoButtonClick();
        });
    }
    if (Engine::UI::Button* button = cancelButton.Get()) {
        if (Engine::SceneObject* object = button->Owner()) object->SetActive(page != Page::Order);
        cancelClicks = button->OnClick().Connect([self] {
            if (WindowStore* window = self.Get()) window->OnCancelClick();
        });
    }
    Window::AfterShow(parameters);
}

} // namespace Qorv::UI
