/*
 * Makes the shooter's classes known to the engine by name. Two tables are filled:
 * ComponentRegistry ties a string to a component class, and PersistentMethods ties a class and a
 * string to a member function that a template can bind to a control. The entity loaders are
 * plugged in by the same call. A new component needs a line here under the name its data uses, and
 * a handler needs a further line for its class.
 */
#include "editions/shooter/ShooterComponents.h"

#include "data/profile/Profile.h"
#include "data/profile/ProfileBase.h"
#include "editions/shooter/EntityAssets.h"
#include "editions/shooter/ProfileShooter.h"
#include "editions/shooter/ReferencesContainerShooter.h"
#include "editions/shooter/hangar/CloakSet.h"
#include "editions/shooter/hangar/ItemSelector.h"
#include "editions/shooter/hangar/PlayerParameter.h"
#include "editions/shooter/hangar/SetsContainer.h"
#include "editions/shooter/hangar/SkinSelector.h"
#include "editions/shooter/hangar/WeaponToggleContainer.h"
#include "editions/shooter/hangar/WindowCloakroom.h"
#include "editions/shooter/hangar/WindowEquipment.h"
#include "editions/shooter/hangar/WindowGuns.h"
#include "editions/shooter/hangar/WindowZindle.h"
#include "editions/shooter/lobby/ButtonToBattle.h"
#include "editions/shooter/lobby/ItemMap.h"
#include "editions/shooter/battle/ItemBattleChat.h"
#include "editions/shooter/battle/PanelBattleChat.h"
#include "editions/shooter/match/ArenaMatch.h"
#include "editions/shooter/match/ArenaTemplates.h"
#include "editions/shooter/battle/ItemResult.h"
#include "editions/shooter/battle/ItemTeamPlayer.h"
#include "editions/shooter/battle/WindowResult.h"
#include "editions/shooter/lobby/PanelWaiting.h"
#include "editions/shooter/lobby/WindowAccountInfo.h"
#include "editions/shooter/lobby/WindowAnnoncement.h"
#include "editions/shooter/lobby/WindowApplyOperation.h"
#include "editions/shooter/lobby/WindowGlobalMap.h"
#include "editions/shooter/lobby/WindowLock.h"
#include "editions/shooter/lobby/WindowMode.h"
#include "editions/shooter/login/LoginContext.h"
#include "editions/shooter/shop/ItemShop.h"
#include "editions/shooter/shop/WindowShop.h"
#include "editions/shooter/shop/WindowSlots.h"
#include "editions/shooter/login/WindowLogin.h"
#include "editions/shooter/battle/hud/Ammunition.h"
#include "editions/shooter/battle/hud/BattleInfo.h"
#include "editions/shooter/battle/hud/Crosshair.h"
#include "editions/shooter/battle/hud/ItemWeaponBattle.h"
#include "editions/shooter/battle/hud/PanelControls.h"
#include "editions/shooter/battle/hud/PanelCrosshair.h"
#include "editions/shooter/battle/hud/PanelDamage.h"
#include "editions/shooter/battle/hud/PanelPlayers.h"
#include "editions/shooter/battle/hud/WindowBattleInformation.h"
#include "editions/shooter/battle/hud/WindowCamera.h"
#include "editions/shooter/battle/windows/ItemFrag.h"
#include "editions/shooter/battle/windows/ItemStackElement.h"
#include "editions/shooter/battle/windows/WindowBattleAchievements.h"
#include "editions/shooter/battle/windows/WindowBattleMenu.h"
#include "editions/shooter/battle/windows/WindowBattleRankSystem.h"
#include "editions/shooter/battle/windows/WindowBattleStack.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/PersistentMethods.h"

#include <utility>
#include "editions/shooter/battle/labels/ButtonContext.h"
#include "editions/shooter/battle/labels/Damage.h"
#include "editions/shooter/battle/labels/HighlightableUnit.h"
#include "editions/shooter/battle/labels/HitPointsContext.h"
#include "editions/shooter/battle/labels/ItemContextEnabler.h"
#include "editions/shooter/battle/labels/WindowIndicators.h"

namespace Qorv {

void RegisterShooterComponents() {
    // Goes ahead of the registrations, so the shop and weapon loaders are in place by the time the
    // first component name is known.
    UseShooterEntityAssets();
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    // The player's data: the player-data files, the key-value profile of the action editions and
    // the shooter's designer data.
    ComponentRegistry::Register<ProfileBase>("ProfileBase");
    // Profile and its subclass ProfileShooter are both registered, so the name in the data decides
    // where credits live: "Profile" keeps them in the stored setting, "ProfileShooter" prefers the
    // player's credits record.
    ComponentRegistry::Register<Profile>("Profile");
    ComponentRegistry::Register<ProfileShooter>("ProfileShooter");
    // This class sits directly in Qorv, as the profiles do, while the screens below carry the UI
    // prefix. The registered string leaves the namespace out in either case.
    ComponentRegistry::Register<ReferencesContainerShooter>("ReferencesContainerShooter");
    // Login and the name label.
    ComponentRegistry::Register<UI::WindowLogin>("WindowLogin");
    // The type after the class is the value the control hands over, here the text of a field. It
    // has to suit the method's parameter.
    PersistentMethods::Register<UI::WindowLogin, std::string>("SetLogin", &UI::WindowLogin::SetLogin);
    PersistentMethods::Register<UI::WindowLogin, std::string>("SetPassword", &UI::WindowLogin::SetPassword);
    // No value type is given, so the binding passes no toggle state to this method.
    PersistentMethods::Register<UI::WindowLogin>("SetRemember", &UI::WindowLogin::SetRemember);
    PersistentMethods::Register<UI::WindowLogin>("SignIn", &UI::WindowLogin::SignIn);
    ComponentRegistry::Register<UI::LoginContext>("LoginContext");
    // The lobby.
    ComponentRegistry::Register<UI::WindowAccountInfo>("WindowAccountInfo");
    // The string is a lookup key and has to match the data letter for letter. Correcting its
    // spelling on this side alone would leave data with the present spelling unmatched.
    ComponentRegistry::Register<UI::WindowAnnoncement>("WindowAnnoncement");
    ComponentRegistry::Register<UI::WindowMode>("WindowMode");
    ComponentRegistry::Register<UI::ItemMap>("ItemMap");
    ComponentRegistry::Register<UI::WindowGlobalMap>("WindowGlobalMap");
    ComponentRegistry::Register<UI::ButtonToBattle>("ButtonToBattle");
    ComponentRegistry::Register<ArenaMatch>("ArenaMatch");
    // The compiler checks the member pointer but not the string beside it. Renaming the method
    // forces a change to the pointer, while the string should stay as long as templates use it.
    PersistentMethods::Register<ArenaMatch>("Respawn", &ArenaMatch::Respawn);
    PersistentMethods::Register<ArenaMatch>("Leave", &ArenaMatch::Leave);
    ComponentRegistry::Register<ArenaTemplates>("ArenaTemplates");
    // Method lines name their class themselves, so they need not stand right after its component
    // line; ButtonToBattle was registered a few lines above.
    PersistentMethods::Register<UI::ButtonToBattle>("ToBattle", &UI::ButtonToBattle::ToBattle);
    // The variant with a number has a name of its own, so a template chooses between a plain click
    // and one that carries an int.
    PersistentMethods::Register<UI::ButtonToBattle, int>("ToBattlePlayers", &UI::ButtonToBattle::ToBattlePlayers);
    ComponentRegistry::Register<UI::PanelWaiting>("PanelWaiting");
    ComponentRegistry::Register<UI::WindowApplyOperation>("WindowApplyOperation");
    ComponentRegistry::Register<UI::WindowLock>("WindowLock");
    // The hangar and its slot selectors.
    ComponentRegistry::Register<UI::WindowGuns>("WindowGuns");
    // CloseWindow is registered again for other classes further down. The class is part of each
    // registration, so every window gets its own handler under the shared name.
    PersistentMethods::Register<UI::WindowGuns>("CloseWindow", &UI::WindowGuns::CloseWindow);
    ComponentRegistry::Register<UI::WindowZindle>("WindowZindle");
    ComponentRegistry::Register<UI::WindowEquipment>("WindowEquipment");
    ComponentRegistry::Register<UI::WeaponToggleContainer>("WeaponToggleContainer");
    ComponentRegistry::Register<UI::PlayerParameter>("PlayerParameter");
    ComponentRegistry::Register<UI::ItemSelector>("ItemSelector");
    // OnClick is likewise shared with ItemShop, so a button must target the right component as
    // well as the right name.
    PersistentMethods::Register<UI::ItemSelector>("OnClick", &UI::ItemSelector::OnClick);
    PersistentMethods::Register<UI::ItemSelector>("CloseWindow", &UI::ItemSelector::CloseWindow);
    // The cloakroom and the skin sets.
    ComponentRegistry::Register<UI::WindowCloakroom>("WindowCloakroom");
    PersistentMethods::Register<UI::WindowCloakroom>("CloseWindow", &UI::WindowCloakroom::CloseWindow);
    // The sets are registered without any bound method, so templates have no handler to call on
    // them by name.
    ComponentRegistry::Register<CloakSet>("CloakSet");
    ComponentRegistry::Register<SetsContainer>("SetsContainer");
    // The weapon shop.
    ComponentRegistry::Register<UI::PanelBattleChat>("PanelBattleChat");
    // A feed row takes its content from the parameters given to Initialize, so it needs the
    // component name alone and no bound method.
    ComponentRegistry::Register<UI::ItemBattleChat>("ItemBattleChat");
    ComponentRegistry::Register<UI::WindowResult>("WindowResult");
    // The rows of the result window are filled from code as well, through Set for a statistic and
    // Initialize for a player.
    ComponentRegistry::Register<UI::ItemResult>("ItemResult");
    ComponentRegistry::Register<UI::ItemTeamPlayer>("ItemTeamPlayer");

    ComponentRegistry::Register<UI::WindowShop>("WindowShop");
    // The braced list compiles only if all its pairs have one type, so each method in it must
    // share the same signature. A handler that takes a value, or returns something else, needs its
    // own Register line outside the loop.
    for (const auto& [name, method] : {std::pair{"BuyDetailedShopEntity", &UI::WindowShop::BuyDetailedShopEntity},
                                       std::pair{"SellDetailedShopEntity", &UI::WindowShop::SellDetailedShopEntity},
                                       std::pair{"SetDetailedShopEntity", &UI::WindowShop::SetDetailedShopEntity},
                                       std::pair{"UnlockDetailedShopEntity", &UI::WindowShop::UnlockDetailedShopEntity},
                                       std::pair{"OnClickReturn", &UI::WindowShop::OnClickReturn},
                                       std::pair{"CloseWindow", &UI::WindowShop::CloseWindow}})
        PersistentMethods::Register<UI::WindowShop>(name, method);
    ComponentRegistry::Register<UI::ItemShop>("ItemShop");
    // These three handlers belong to the single shop row, while the loop above covers the window
    // around it.
    PersistentMethods::Register<UI::ItemShop>("OnClick", &UI::ItemShop::OnClick);
    PersistentMethods::Register<UI::ItemShop>("Buy", &UI::ItemShop::Buy);
    PersistentMethods::Register<UI::ItemShop>("Select", &UI::ItemShop::Select);
    ComponentRegistry::Register<UI::WindowSlots>("WindowSlots");
    ComponentRegistry::Register<UI::SkinSelector>("SkinSelector");
    // The selector offers one handler for each direction, so a template needs two buttons, each
    // bound to its own name.
    PersistentMethods::Register<UI::SkinSelector>("Next", &UI::SkinSelector::Next);
    PersistentMethods::Register<UI::SkinSelector>("Previous", &UI::SkinSelector::Previous);
    // The battle screen's HUD panels.
    ComponentRegistry::Register<UI::Ammunition>("Ammunition");
    // No HUD panel in this group has a method registered, so a button added to one of them needs a
    // PersistentMethods line as well.
    ComponentRegistry::Register<UI::BattleInfo>("BattleInfo");
    ComponentRegistry::Register<UI::Crosshair>("Crosshair");
    ComponentRegistry::Register<UI::ItemWeaponBattle>("ItemWeaponBattle");
    ComponentRegistry::Register<UI::PanelControls>("PanelControls");
    ComponentRegistry::Register<UI::PanelCrosshair>("PanelCrosshair");
    ComponentRegistry::Register<UI::PanelDamage>("PanelDamage");
    ComponentRegistry::Register<UI::PanelPlayers>("PanelPlayers");
    ComponentRegistry::Register<UI::WindowBattleInformation>("WindowBattleInformation");
    ComponentRegistry::Register<UI::WindowCamera>("WindowCamera");
    // The battle windows.
    ComponentRegistry::Register<UI::ItemFrag>("ItemFrag");
    // Item classes are registered beside their windows, since a row built from a template is a
    // component in its own right.
    ComponentRegistry::Register<UI::ItemStackElement>("ItemStackElement");
    ComponentRegistry::Register<UI::WindowBattleAchievements>("WindowBattleAchievements");
    ComponentRegistry::Register<UI::WindowBattleMenu>("WindowBattleMenu");
    ComponentRegistry::Register<UI::WindowBattleRankSystem>("WindowBattleRankSystem");
    ComponentRegistry::Register<UI::WindowBattleStack>("WindowBattleStack");
    // The world-anchored labels: damage numbers, hit-point bars, context buttons.
    ComponentRegistry::Register<UI::WindowIndicators>("WindowIndicators");
    // With the namespace left out, a short key such as "Damage" is taken for the whole registry.
    // Another class of that name in a different namespace would need a different string.
    ComponentRegistry::Register<UI::Damage>("Damage");
    ComponentRegistry::Register<UI::HitPointsContext>("HitPointsContext");
    ComponentRegistry::Register<UI::HighlightableUnit>("HighlightableUnit");
    ComponentRegistry::Register<UI::ButtonContext>("ButtonContext");
    PersistentMethods::Register<UI::ButtonContext>("Click", &UI::ButtonContext::Click);
    // Entering and leaving are separate handlers without a value, so a template has to bind both
    // for the hover state to end.
    PersistentMethods::Register<UI::ButtonContext>("OnHover", &UI::ButtonContext::OnHover);
    PersistentMethods::Register<UI::ButtonContext>("OffHover", &UI::ButtonContext::OffHover);
    ComponentRegistry::Register<UI::ItemContextEnabler>("ItemContextEnabler");
    // Here the control passes a bool, as a toggle does, and the type is spelled out as it was for
    // the login fields.
    PersistentMethods::Register<UI::ItemContextEnabler, bool>("Check", &UI::ItemContextEnabler::Check);
}

} // namespace Qorv
