/*
 * Shows the battle clock and team scores from the router's messages, and passes the clock on to
 * its own subscribers as ready text. It is thus a listener of the UI router and a sender at once,
 * with the designer's subscribers joined at start.
 */
#include "editions/shooter/battle/hud/BattleInfo.h"

#include "action/match/contracts/GamePhase.h"
#include "core/registry/ExtensionsBase.h"
#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv::UI {

void BattleInfo::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    for (const auto& subscriber : subscribers) AddSubscriber(subscriber.Get());
    for (const TeamScore& score : teamScores) score.SetScore(0);
}

void BattleInfo::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

const TeamScore* BattleInfo::Score(int team) {
    // Places are stored instead of pointers, and the place is checked against the list's size
    // before use.
    if (dictionary.empty())
        for (size_t i = 0; i < teamScores.size(); ++i) dictionary[teamScores[i].team] = i;
    auto found = dictionary.find(team);
    if (found != dictionary.end() && found->second < teamScores.size()) return &teamScores[found->second];
    Engine::Log::Error(Description() + ": no score text for team " + std::to_string(team), this);
    return nullptr;
}

void BattleInfo::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::SetTeamScore) {
        // Both values are ints, told apart by order alone: team first, score second.
        if (const TeamScore* score = Score(ExtensionMethods::Get<int>(parameters, 0)))
            score->SetScore(ExtensionMethods::Get<int>(parameters, 1));
        return;
    }
    if (message == Qorv::Message::ToBattle) {
        // A new battle counts from nothing: the last one's scores do not carry over.
        for (const TeamScore& score : teamScores) score.SetScore(0);
        return;
    }
    if (message != Qorv::Message::Timer) return;
    // A count below zero is raised to 0 before formatting, so -3 gives the same text as 0.
    const std::string time = ExtensionMethods::ToTime(std::max(0, ExtensionMethods::Get<int>(parameters, 0)));
    if (Engine::UI::Text* text = timer.Get()) text->SetText(time);
    // Sent even when no timer text is set, so subscribers get the time regardless.
    Event(Qorv::Message::BattleTime, {time, ExtensionMethods::Get<GamePhase>(parameters, 0)});
}

} // namespace Qorv::UI
