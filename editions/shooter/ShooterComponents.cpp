#include "editions/shooter/ShooterComponents.h"

#include "editions/shooter/lobby/ButtonToBattle.h"
#include "editions/shooter/lobby/ItemMap.h"
#include "editions/shooter/lobby/PanelWaiting.h"
#include "editions/shooter/lobby/WindowAccountInfo.h"
#include "editions/shooter/lobby/WindowAnnoncement.h"
#include "editions/shooter/lobby/WindowApplyOperation.h"
#include "editions/shooter/lobby/WindowGlobalMap.h"
#include "editions/shooter/lobby/WindowLock.h"
#include "editions/shooter/lobby/WindowMode.h"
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
    // The lobby.
    ComponentRegistry::Register<UI::WindowAccountInfo>("WindowAccountInfo");
    ComponentRegistry::Register<UI::WindowAnnoncement>("WindowAnnoncement");
    ComponentRegistry::Register<UI::WindowMode>("WindowMode");
    ComponentRegistry::Register<UI::ItemMap>("ItemMap");
    ComponentRegistry::Register<UI::WindowGlobalMap>("WindowGlobalMap");
    ComponentRegistry::Register<UI::ButtonToBattle>("ButtonToBattle");
    PersistentMethods::Register<UI::ButtonToBattle>("ToBattle", &UI::ButtonToBattle::ToBattle);
    PersistentMethods::Register<UI::ButtonToBattle, int>("ToBattlePlayers", &UI::ButtonToBattle::ToBattlePlayers);
    ComponentRegistry::Register<UI::PanelWaiting>("PanelWaiting");
    ComponentRegistry::Register<UI::WindowApplyOperation>("WindowApplyOperation");
    ComponentRegistry::Register<UI::WindowLock>("WindowLock");
}

} // namespace Qorv
