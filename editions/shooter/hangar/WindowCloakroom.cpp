/*
 * Adds a UI service subscription to the window's lifetime, made after the base start and dropped
 * after the base teardown.
 */
#include "editions/shooter/hangar/WindowCloakroom.h"

#include "core/registry/ExtensionsBase.h"

namespace Qorv::UI {

void WindowCloakroom::OnStarted() {
    Window::OnStarted();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void WindowCloakroom::OnDestroyed() {
    Window::OnDestroyed();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

} // namespace Qorv::UI
