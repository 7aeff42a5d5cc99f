/*
 * Loads the game-mode assets lazily and tracks which mode's parameters are current. A battle
 * message goes through Reaction to GetGameModeParameters, which on first use builds a lookup by
 * mode from GameModes, which in turn reads the JSON folder once. The lookup holds raw pointers
 * into the shared list, so the two must change together.
 */
#include "flow/modes/GameModeContainer.h"
#include "flow/modes/GameModeParameters.h"

#include "content/AssetFiles.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace Qorv {

void GameModeContainer::OnStarted() {
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void GameModeContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::ToBattle || !ExtensionMethods::Get<bool>(parameters, 0)) return;
    GetGameModeParameters(ExtensionMethods::Get<GameMode>(parameters, 0));
}

const std::vector<std::shared_ptr<IGameModeParameters>>& GameModeContainer::GameModes() {
    if (modesRead) return gameModes;
    // Set before reading, so a folder that yields no assets is not read again at each call.
    modesRead = true;
    for (const std::string& file : AssetFiles::JsonFilesIn(gameModesPath)) {
        const auto data = Engine::Assets::LoadJson(file);
        if (!data) continue; // the loader said why
        auto modeAsset = std::make_shared<GameModeParameters>();
        Engine::ReadFields(*modeAsset, *data, Engine::FieldSource{file, {}, "GameModeParameters"});
        gameModes.push_back(std::move(modeAsset));
    }
    return gameModes;
}

void GameModeContainer::SetGameModes(std::vector<std::shared_ptr<IGameModeParameters>> modes) {
    gameModes = std::move(modes);
    // Counts as read, so the folder's files are not added to the given list.
    modesRead = true;
    dictionaryBuilt = false;
    parametersDictionary.clear();
}

IGameModeParameters* GameModeContainer::GetGameModeParameters(GameMode mode) {
    if (!dictionaryBuilt) {
        dictionaryBuilt = true;
        // emplace keeps an existing key: of two assets for Solo, the later one stays in the list
        // but is never found by mode.
        for (const auto& parameters : GameModes())
            if (parameters) parametersDictionary.emplace(parameters->Mode(), parameters.get()); // the first one stays
    }
    const auto found = parametersDictionary.find(mode);
    if (found == parametersDictionary.end()) {
        Engine::Log::Error((Owner() ? Owner()->Name() : std::string()) + " not contains game mode: " + ToString(mode), this);
        currentGameParameters.Reset();
        return nullptr;
    }
    currentGameParameters.Reset(found->second);
    return found->second;
}

} // namespace Qorv
