/*
 * Runs a shop tab button: clicks go out as messages, and the choice comes back through Open and
 * Collapse, which only recolour the body image. A click does not recolour the tab itself.
 */
#include "ui/shop/WindowTabs.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string WindowTabs::Description() const { return "[Window tabs] " + Name(); }

void WindowTabs::Show(bool show) {
    if (Engine::SceneObject* object = Owner()) object->SetActive(show);
}

void WindowTabs::SetEnabled(bool enabled) {
    if (Engine::UI::Button* button = tabButton.Get()) button->SetInteractable(enabled);
}

void WindowTabs::Open() {
    if (Engine::UI::Image* body = bodyImage.Get()) body->SetColor(selectionColor);
}

void WindowTabs::Collapse() {
    if (Engine::UI::Image* body = bodyImage.Get()) body->SetColor(baseColor);
}

void WindowTabs::OnStarted() {
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    Engine::SceneObject* object = Owner();
    // The button is known only from here on, so an earlier SetEnabled has no effect.
    tabButton.Reset(object ? object->GetComponent<Engine::UI::Button>() : nullptr);
    if (Engine::UI::Button* button = tabButton.Get()) {
        Engine::Ref<WindowTabs> self(this);
        clicks = button->OnClick().Connect([self] {
            if (WindowTabs* tab = self.Get()) tab->OnClick();
        });
    }
}

void WindowTabs::OnClick() {
    Engine::Log::Info("[Window tab] " + Name() + " clicked!", this);
    // Sent as IShopTabs*, the interface the receiver drives tabs by, so it need not know this
    // class.
    Event(Qorv::Message::TabShopSelect, {static_cast<IShopTabs*>(this), itemType});
}

} // namespace Qorv::UI
