/*
 * Turns frag reports into progress through a ladder of levels and announces each step. Reaction
 * either resets the ladder or passes a frag on to CountFrag, which moves the two counters and
 * sends the events. The frag counter runs over the whole battle, so progress inside a level is
 * found by subtracting the sizes of the levels already completed.
 */
#include "action/match/BattleRankSystem.h"

#include "core/bus/StatisticUpdateMessage.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/StatisticParameter.h"

#include <numeric>

namespace Qorv {

void BattleRankSystem::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::SceneManager, this);
    // The UI hub is joined only if it exists at this moment; one that appears later is not picked
    // up here.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
}

void BattleRankSystem::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::SceneManager, this);
    StaticBehaviour::OnDestroyed();
}

int BattleRankSystem::GetData() const {
    return currentLevel >= 0 && static_cast<size_t>(currentLevel) < levels.size()
               ? levels[static_cast<size_t>(currentLevel)]
               : 0;
}

void BattleRankSystem::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::LevelLoaded) {
        currentLevel = 0;
        currentFrags = 0;
    } else if (message == Qorv::Message::StatisticUpdate &&
               StatisticUpdateMessage::Read(parameters).parameter == StatisticParameter::Frags) {
        CountFrag();
    }
}

void BattleRankSystem::CountFrag() {
    const auto level = static_cast<size_t>(currentLevel);
    // Stops counting once the ladder is complete, and keeps the index into levels below in range.
    if (level >= levels.size()) return;
    ++currentFrags;
    // With levels {3, 5} and level 1, before is 3: the fifth frag of the battle is told as 2, and
    // the level is complete at 8.
    const int before = std::accumulate(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(level), 0);
    Event(Qorv::Message::FragUp, {currentFrags - before});
    if (currentFrags < before + levels[level]) return;
    ++currentLevel;
    if (static_cast<size_t>(currentLevel) < levels.size())
        Event(Qorv::Message::RankUp, {currentLevel, levels[static_cast<size_t>(currentLevel)]});
}

} // namespace Qorv
