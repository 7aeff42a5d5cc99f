#pragma once

#include "action/match/contracts/IBattleRankSystem.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

#include <vector>

namespace Qorv {

/// The frag ladder (StaticType::BattleRankSystem; it survives scene loads): the frags of one
/// battle counted into levels, each needing the frags "levels" gives it. Each
/// Message::StatisticUpdate [Frags, ...] counts one frag (whatever value it carries) and tells its
/// subscribers (the UI hub, joined when it starts) Message::FragUp [frags into the current level];
/// the frag that completes a level raises it and, unless it was the last, tells Message::RankUp
/// [new level, frags it needs]. Past the last level frags change nothing until Message::LevelLoaded
/// (from the scene service) starts the ladder again. Designer field: "levels".
class BattleRankSystem : public StaticBehaviour, public IBattleRankSystem {
public:
    std::vector<int> levels;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, levels); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::BattleRankSystem; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    int GetData() const override;

    int CurrentLevel() const { return currentLevel; }
    int CurrentFrags() const { return currentFrags; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void CountFrag();

    int currentLevel = 0;
    int currentFrags = 0;
};

} // namespace Qorv
