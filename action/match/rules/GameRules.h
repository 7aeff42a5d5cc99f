#pragma once

#include "action/match/contracts/IGameRules.h"
#include "action/match/contracts/Rules.h"
#include "action/match/rules/TeamDeathmatchProcessor.h"
#include "action/match/rules/DeathmatchProcessor.h"
#include "action/match/rules/BattleRoyaleProcessor.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// The match rules service (StaticType::GameRules). The work is done by the processor "rules"
/// picks (team deathmatch, deathmatch, battle royale; None: no processor, and the service does
/// nothing). The processor listens from the service's start to its end. Designer fields: "rules"
/// (TeamDeathmatch), "teamDeathmatchProcessor" (its four numbers, see GameRulesBase).
class GameRules : public StaticBehaviour, public IGameRules {
public:
    Qorv::Rules rules = Qorv::Rules::TeamDeathmatch;
    TeamDeathmatchProcessor teamDeathmatchProcessor;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, rules);
        QORV_FIELD(v, teamDeathmatchProcessor);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::GameRules; }

    /// The processor of "rules", picked on first use and kept; nullptr for None.
    IGameRulesProcessor* Processor();
    const std::map<int, TeamNet>& Teams() override;
    /// Entry points for the network match service, handed to the processor.
    void OnStartGame();
    void OnPlayerLoaded(INetPlayer* player);
    void OnPlayerDeath(INetPlayer* player, INetPlayer* performer);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<DeathmatchProcessor> deathmatchProcessor;
    std::unique_ptr<BattleRoyaleProcessor> battleRoyaleProcessor;
    IGameRulesProcessor* processor = nullptr;
    bool picked = false;
};

} // namespace Qorv
