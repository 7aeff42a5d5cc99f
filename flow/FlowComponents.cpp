#include "flow/FlowComponents.h"

#include "engine/ComponentRegistry.h"
#include "flow/GameStateHandler.h"
#include "flow/RankSystem.h"
#include "flow/daily/DailyBonusController.h"
#include "flow/game/Awards.h"
#include "flow/game/GameManager.h"
#include "flow/daily/ItemDailyBonus.h"
#include "flow/daily/WindowDailyBonus.h"
#include "flow/journal/QuestsController.h"
#include "flow/leaderboard/WindowPlaceInformer.h"
#include "flow/leaderboard/WindowTournament.h"
#include "flow/modes/GameModeContainer.h"
#include "flow/modes/GameOrderLogic.h"
#include "flow/roulette/WindowRoulette.h"

namespace Qorv {

void RegisterFlowComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<RankSystem>("RankSystem");
    ComponentRegistry::Register<GameStateHandler>("GameStateHandler");
    // The daily bonus, the roulette, the leaderboard windows and the quest journal.
    ComponentRegistry::Register<DailyBonusController>("DailyBonusController");
    ComponentRegistry::Register<UI::ItemDailyBonus>("ItemDailyBonus");
    ComponentRegistry::Register<UI::WindowDailyBonus>("WindowDailyBonus");
    ComponentRegistry::Register<UI::WindowRoulette>("WindowRoulette");
    ComponentRegistry::Register<UI::WindowTournament>("WindowTournament");
    ComponentRegistry::Register<UI::WindowPlaceInformer>("WindowPlaceInformer");
    ComponentRegistry::Register<QUESTS::QuestsController>("QuestsController");
    // Game modes and the game order into a battle.
    ComponentRegistry::Register<GameModeContainer>("GameModeContainer");
    ComponentRegistry::Register<GameOrderLogic>("GameOrderLogic");
    // The round manager's base and the awards of a match result.
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<Awards>("Awards");
}

} // namespace Qorv
