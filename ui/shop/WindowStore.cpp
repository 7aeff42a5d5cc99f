#include "ui/shop/WindowStore.h"

#include "core/types/Page.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

void WindowStore::AfterShow(const MessageParameters& parameters) {
    const Page page = ExtensionMethods::Get<Page>(parameters, 0);
    DetachHandlers();
    Engine::Ref<WindowStore> self(this);
    if (Engine::UI::Button* button = autoButton.Get()) {
        if (Engine::SceneObject* object = button->Owner()) object->SetActive(page == Page::Order);
        autoToken = button->OnClick().AddListener([self] {
            if (WindowStore* window = self.Get()) window->OnAutoButtonClick();
        });
    }
    if (Engine::UI::Button* button = cancelButton.Get()) {
        if (Engine::SceneObject* object = button->Owner()) object->SetActive(page != Page::Order);
        cancelToken = button->OnClick().AddListener([self] {
            if (WindowStore* window = self.Get()) window->OnCancelClick();
        });
    }
    Window::AfterShow(parameters);
}

void WindowStore::DetachHandlers() {
    if (Engine::UI::Button* button = autoButton.Get()) button->OnClick().RemoveListener(autoToken);
    if (Engine::UI::Button* button = cancelButton.Get()) button->OnClick().RemoveListener(cancelToken);
    autoToken = cancelToken = 0;
}

void WindowStore::OnDestroyed() {
    DetachHandlers();
    Window::OnDestroyed();
}

std::string WindowWeapon::Description() const { return "[WindowWeapon] " + Name(); }

} // namespace Qorv::UI
