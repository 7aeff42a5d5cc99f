#include "editions/shooter/ShooterComponents.h"

#include "editions/shooter/login/LoginContext.h"
#include "editions/shooter/login/WindowLogin.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/UIEvent.h"

namespace Qorv {

void RegisterShooterComponents() {
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    // Login and the name label.
    ComponentRegistry::Register<UI::WindowLogin>("WindowLogin");
    PersistentMethods::Register<UI::WindowLogin, std::string>("SetLogin", &UI::WindowLogin::SetLogin);
    PersistentMethods::Register<UI::WindowLogin, std::string>("SetPassword", &UI::WindowLogin::SetPassword);
    PersistentMethods::Register<UI::WindowLogin>("SetRemember", &UI::WindowLogin::SetRemember);
    PersistentMethods::Register<UI::WindowLogin>("SignIn", &UI::WindowLogin::SignIn);
    ComponentRegistry::Register<UI::LoginContext>("LoginContext");
}

} // namespace Qorv
