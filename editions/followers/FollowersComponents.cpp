/*
 * Fills the engine's component registry with the edition's component types, pairing each type with
 * a string name. All of it happens in one function that runs straight through, with no condition,
 * no result to check and no state of its own; what it produces lives in the registry. Each type is
 * a template argument, which is why its header is included here, so a new component needs both its
 * include and its line in the function.
 */
#include "editions/followers/FollowersComponents.h"

#include "editions/followers/GameManagerMabbex.h"
#include "editions/followers/ProfileMabbex.h"
#include "editions/followers/ReferencesContainerMabbex.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/base/ItemTopRating.h"
#include "editions/followers/base/WindowMainMenu.h"
#include "editions/followers/base/WindowResult.h"
#include "editions/followers/bonuses/BonusMabbex.h"
#include "editions/followers/bonuses/BonusMagnet.h"
#include "editions/followers/bonuses/BonusPlus10.h"
#include "editions/followers/bonuses/BonusRadius.h"
#include "editions/followers/bonuses/BonusReward.h"
#include "editions/followers/bonuses/BonusSpeed.h"
#include "editions/followers/bonuses/BonusUniversal.h"
#include "editions/followers/bonuses/UnitGift.h"
#include "editions/followers/hud/ItemTopPlayer.h"
#include "editions/followers/hud/PanelKills.h"
#include "editions/followers/hud/PanelPlayersMabbex.h"
#include "editions/followers/hud/PanelTimer.h"
#include "editions/followers/labels/ItemContextPlayer.h"
#include "editions/followers/labels/ItemNearBonus.h"
#include "editions/followers/labels/ItemTimeBonus.h"
#include "editions/followers/labels/PanelBonuses.h"
#include "editions/followers/labels/PanelContextPlayers.h"
#include "editions/followers/shop/ItemObjectMabbex.h"
#include "editions/followers/shop/ItemSkinInformer.h"
#include "editions/followers/shop/WindowObjectsMabbexShop.h"
#include "editions/followers/shop/WindowSkinUnlocked.h"
#include "editions/followers/bots/AIDispatcherSingle.h"
#include "editions/followers/units/Attacker.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "editions/followers/units/Recruiter.h"
#include "editions/followers/windows/ItemDailyBonusMabbex.h"
#include "editions/followers/windows/PanelNewIsland.h"
#include "editions/followers/windows/WindowDailyBonusCommon.h"
#include "editions/followers/windows/WindowDeathContinue.h"
#include "editions/followers/windows/WindowExit.h"
#include "editions/followers/windows/WindowInformer.h"
#include "editions/followers/windows/WindowOwnKilled.h"
#include "editions/followers/windows/WindowRankUp.h"
#include "editions/followers/windows/WindowTimeInformer.h"
#include "editions/followers/windows/WindowZShadow.h"
#include "engine/ComponentRegistry.h"

namespace Qorv::MABBEX {

// The pairs are in the registry once this has run, so it has to come before whatever needs one of
// these components by its registered name.
void RegisterFollowersComponents() {
    using Engine::ComponentRegistry;
    // The template argument fixes the class at compile time, while the string is plain data beside
    // it. Renaming a class makes the compiler complain here; changing a string compiles silently
    // and registers the type under another name.
    ComponentRegistry::Register<ProfileMabbex>("ProfileMabbex");
    ComponentRegistry::Register<ReferencesContainerMabbex>("ReferencesContainerMabbex");
    ComponentRegistry::Register<GameManagerMabbex>("GameManagerMabbex");
    // A band unit: its dresser, its spheres and its band.
    ComponentRegistry::Register<CustomizerMabbex>("CustomizerMabbex");
    // The round adds Attacker, Recruiter and PlayerMabbex to units by type, in
    // GameManagerMabbex::PrepareToBattle and its two sphere helpers, and does not go through these
    // names there.
    ComponentRegistry::Register<Attacker>("Attacker");
    ComponentRegistry::Register<Recruiter>("Recruiter");
    ComponentRegistry::Register<PlayerMabbex>("PlayerMabbex");
    // The rival bands and the walkers.
    ComponentRegistry::Register<AIDispatcherSingle>("AIDispatcherSingle");
    // Pick-ups on the ground.
    ComponentRegistry::Register<BonusMabbex>("BonusMabbex");
    ComponentRegistry::Register<BonusMagnet>("BonusMagnet");
    ComponentRegistry::Register<BonusRadius>("BonusRadius");
    ComponentRegistry::Register<BonusSpeed>("BonusSpeed");
    ComponentRegistry::Register<BonusUniversal>("BonusUniversal");
    ComponentRegistry::Register<BonusPlus10>("BonusPlus10");
    ComponentRegistry::Register<BonusReward>("BonusReward");
    // GameManagerMabbex::SpawnGift looks for this type on the instantiated gift template and
    // destroys the instance if it is not there.
    ComponentRegistry::Register<UnitGift>("UnitGift");
    // The round's windows.
    ComponentRegistry::Register<WindowOwnKilled>("WindowOwnKilled");
    ComponentRegistry::Register<WindowDeathContinue>("WindowDeathContinue");
    ComponentRegistry::Register<WindowInformer>("WindowInformer");
    ComponentRegistry::Register<WindowTimeInformer>("WindowTimeInformer");
    // The base page and the round's result.
    ComponentRegistry::Register<WindowMainMenu>("MABBEX.WindowMainMenu");
    // The string is passed exactly as written and the C++ namespace is not added to it. The prefix
    // is therefore part of the name: this type is registered as MABBEX.WindowResult, not as
    // WindowResult.
    ComponentRegistry::Register<WindowResult>("MABBEX.WindowResult");
    ComponentRegistry::Register<ItemTopRating>("ItemTopRating");
    // The round's ranking, timer and kills.
    ComponentRegistry::Register<PanelPlayersMabbex>("PanelPlayersMabbex");
    ComponentRegistry::Register<ItemTopPlayer>("ItemTopPlayer");
    ComponentRegistry::Register<PanelTimer>("PanelTimer");
    ComponentRegistry::Register<PanelKills>("PanelKills");
    // The round's labels over the leaders, the bonus pointer and the running bonuses.
    ComponentRegistry::Register<PanelContextPlayers>("PanelContextPlayers");
    ComponentRegistry::Register<ItemContextPlayer>("ItemContextPlayer");
    ComponentRegistry::Register<ItemNearBonus>("ItemNearBonus");
    ComponentRegistry::Register<PanelBonuses>("PanelBonuses");
    ComponentRegistry::Register<ItemTimeBonus>("ItemTimeBonus");
    // The skins shop.
    ComponentRegistry::Register<WindowObjectsMabbexShop>("MABBEX.WindowObjectsMabbexShop");
    ComponentRegistry::Register<ItemObjectMabbex>("ItemObjectMabbex");
    // Prefixed and bare names stand side by side, as here and on the next line, so check the
    // prefix when copying a line for a new component.
    ComponentRegistry::Register<ItemSkinInformer>("MABBEX.ItemSkinInformer");
    ComponentRegistry::Register<WindowSkinUnlocked>("WindowSkinUnlocked");
    // The rank-up, island, exit and daily bonus windows.
    ComponentRegistry::Register<WindowRankUp>("MABBEX.WindowRankUp");
    ComponentRegistry::Register<PanelNewIsland>("MABBEX.PanelNewIsland");
    ComponentRegistry::Register<WindowExit>("MABBEX.WindowExit");
    ComponentRegistry::Register<WindowZShadow>("MABBEX.WindowZShadow");
    // The UI:: qualifier serves C++ name lookup alone; the registered name carries neither it nor
    // the MABBEX prefix.
    ComponentRegistry::Register<UI::WindowDailyBonusCommon>("WindowDailyBonusCommon");
    ComponentRegistry::Register<ItemDailyBonusMabbex>("ItemDailyBonusMabbex");
}

} // namespace Qorv::MABBEX
