#pragma once

#include "core/types/GameMode.h"
#include "core/types/GameType.h"
#include "core/contracts/IGameModeContainer.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The game-mode service (StaticType::GameModeContainer, component "GameModeContainer"). A battle
/// request (Message::ToBattle) that carries the bool true makes the parameters of its GameMode
/// (Solo when it names none) the current ones; one without it changes nothing. The mode assets are
/// read on first use from the JSON files of `gameModesPath`, in the order of their names; the first
/// asset of a mode wins. A mode without an asset is the error "<object name> not contains game
/// mode: <mode>" and leaves no current parameters. It joins the UI service when it starts.
/// Designer fields: "gameModesPath", "currentGameType".
class GameModeContainer : public StaticBehaviour, public IGameModeContainer {
public:
    std::string gameModesPath = "Entities/Modes";

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, gameModesPath);
        QORV_FIELD(v, currentGameType);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::GameModeContainer; }
    /// "[GameModeContainer]", whatever the object is called; writing it does nothing.
    std::string Description() const override { return "[GameModeContainer]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    IGameModeParameters* GetGameModeParameters(GameMode mode) override;
    IGameModeParameters* CurrentGameParameters() const override { return currentGameParameters.Get(); }
    void SetCurrentGameParameters(IGameModeParameters* parameters) override { currentGameParameters.Reset(parameters); }
    GameType CurrentGameType() const override { return currentGameType; }
    void SetCurrentGameType(GameType type) override { currentGameType = type; }

    /// The mode assets (read from the folder at the first call).
    const std::vector<std::shared_ptr<IGameModeParameters>>& GameModes();
    /// Replaces the mode assets; the lookup by mode is built again.
    void SetGameModes(std::vector<std::shared_ptr<IGameModeParameters>> modes);

protected:
    void OnStarted() override;

private:
    GameType currentGameType = GameType::Cards;
    bool modesRead = false;
    std::vector<std::shared_ptr<IGameModeParameters>> gameModes;
    Engine::Ref<IGameModeParameters> currentGameParameters;
    bool dictionaryBuilt = false;
    std::map<GameMode, IGameModeParameters*> parametersDictionary;
};

} // namespace Qorv
