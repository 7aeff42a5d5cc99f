#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"
#include "core/components/SceneBehaviourBase.h"
#include "editions/shooter/battle/hud/TeamScore.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv::UI {

/// The battle clock and the team scores, from the router: Message::Timer [int seconds left,
/// GamePhase] shows the time left (never below zero) and tells its own subscribers
/// Message::BattleTime [that text, the phase]; Message::SetTeamScore [int team, int score] shows the
/// score in that team's TeamScore. When it starts, and on each Message::ToBattle (a new battle),
/// every score shows 0. A team without a TeamScore logs one line and its score is not shown; of
/// two entries of one team the later one counts.
///
/// Designer fields: "timer", "teamScores", "subscribers" (who hears BattleTime, e.g. the result
/// window).
class BattleInfo : public SceneBehaviourBase, public SubscriberSender, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Text> timer;
    std::vector<TeamScore> teamScores;
    std::vector<Engine::Ref<ISubscriber>> subscribers;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, timer);
        QORV_FIELD(v, teamScores);
        QORV_FIELD(v, subscribers);
    }

    std::string Description() const override { return "BattleInfo"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// The team's entry, or nullptr with one error line.
    const TeamScore* Score(int team);

    // Team number to its place in teamScores, built on first use.
    std::map<int, size_t> dictionary;
};

} // namespace Qorv::UI
