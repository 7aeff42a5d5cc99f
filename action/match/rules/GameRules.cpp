/*
 * Forwards match events to one rules processor, chosen when something first asks for it; a null
 * processor turns every entry point into a no-op.
 */
#include "action/match/rules/GameRules.h"

namespace Qorv {

IGameRulesProcessor* GameRules::Processor() {
    // The flag is separate from the pointer because null is a valid pick. A later change of
    // "rules" has no effect.
    if (picked) return processor;
    picked = true;
    switch (rules) {
    case Qorv::Rules::BattleRoyale:
        if (!battleRoyaleProcessor) battleRoyaleProcessor = std::make_unique<BattleRoyaleProcessor>();
        processor = battleRoyaleProcessor.get();
        break;
    case Qorv::Rules::Deathmatch:
        if (!deathmatchProcessor) deathmatchProcessor = std::make_unique<DeathmatchProcessor>();
        processor = deathmatchProcessor.get();
        break;
    case Qorv::Rules::TeamDeathmatch:
        // This one is a member so that its designer fields apply; the other two are created on
        // demand with the class defaults.
        processor = &teamDeathmatchProcessor;
        break;
    default:
        processor = nullptr;
        break;
    }
    return processor;
}

const std::map<int, TeamNet>& GameRules::Teams() {
    // Static, so the returned reference stays valid after the call.
    static const std::map<int, TeamNet> none;
    IGameRulesProcessor* p = Processor();
    return p ? p->Teams() : none;
}

void GameRules::OnStarted() {
    if (IGameRulesProcessor* p = Processor()) p->Start();
}

void GameRules::OnDestroyed() {
    StaticBehaviour::OnDestroyed();
    if (IGameRulesProcessor* p = Processor()) p->OnDestroy();
}

void GameRules::OnStartGame() {
    if (IGameRulesProcessor* p = Processor()) p->OnStartGame();
}

void GameRules::OnPlayerLoaded(INetPlayer* player) {
    if (IGameRulesProcessor* p = Processor()) p->OnPlayerLoaded(player);
}

void GameRules::OnPlayerDeath(INetPlayer* player, INetPlayer* performer) {
    if (IGameRulesProcessor* p = Processor()) p->OnPlayerDeath(player, performer);
}

} // namespace Qorv
