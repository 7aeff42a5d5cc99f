#pragma once

#include "core/types/GameMode.h"
#include "engine/Fields.h"
#include "engine/Object.h"

namespace Qorv {

/// The parameters of one game mode: a designer record, one JSON file in the mode folder
/// ("Entities/Modes"): {"mode": 2, "players": 4, "respawns": 3}.
/// Designer fields: "mode", "players", "respawns".
class GameModeParameters : public Engine::Object, public IGameModeParameters {
public:
    GameMode mode = GameMode::Solo;
    int32_t players = 0;
    int32_t respawns = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, mode);
        QORV_FIELD(v, players);
        QORV_FIELD(v, respawns);
    }

    GameMode Mode() const override { return mode; }
    int32_t Players() const override { return players; }
    int32_t Respawns() const override { return respawns; }
};

} // namespace Qorv
