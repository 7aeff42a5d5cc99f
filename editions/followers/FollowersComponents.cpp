#include "editions/followers/FollowersComponents.h"

#include "editions/followers/GameManagerMabbex.h"
#include "editions/followers/ProfileMabbex.h"
#include "editions/followers/ReferencesContainerMabbex.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bonuses/BonusMabbex.h"
#include "editions/followers/bonuses/UnitGift.h"
#include "editions/followers/bots/AIDispatcherSingle.h"
#include "editions/followers/units/Attacker.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "editions/followers/units/Recruiter.h"
#include "editions/followers/windows/WindowDeathContinue.h"
#include "editions/followers/windows/WindowInformer.h"
#include "editions/followers/windows/WindowOwnKilled.h"
#include "editions/followers/windows/WindowTimeInformer.h"
#include "engine/ComponentRegistry.h"

namespace Qorv::MABBEX {

void RegisterFollowersComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ProfileMabbex>("ProfileMabbex");
    ComponentRegistry::Register<ReferencesContainerMabbex>("ReferencesContainerMabbex");
    ComponentRegistry::Register<GameManagerMabbex>("GameManagerMabbex");
    // A band unit: its dresser, its spheres and its band.
    ComponentRegistry::Register<CustomizerMabbex>("CustomizerMabbex");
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
    ComponentRegistry::Register<UnitGift>("UnitGift");
    // The round's windows.
    ComponentRegistry::Register<WindowOwnKilled>("WindowOwnKilled");
    ComponentRegistry::Register<WindowDeathContinue>("WindowDeathContinue");
    ComponentRegistry::Register<WindowInformer>("WindowInformer");
    ComponentRegistry::Register<WindowTimeInformer>("WindowTimeInformer");
}

} // namespace Qorv::MABBEX
