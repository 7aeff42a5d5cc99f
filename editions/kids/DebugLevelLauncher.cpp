/*
 * Takes the game into a chosen location and level by sending RequestPage and GamePhase messages to
 * the UI service, and gives testers keys for wins. Reaction waits for the first request of the
 * base page and starts LaunchRoutine, which runs over several frames; OnFrame reads the keys. The
 * key methods take the current location and level from the game manager, write the win into the
 * location record and then send Victory.
 */
#include "editions/kids/DebugLevelLauncher.h"

#include "core/program/DevelopmentBuild.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/DataLocations.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelBase.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/platform/Platform.h"

namespace Qorv::ZIVIDA {

using ExtensionMethods::Get;

void DebugLevelLauncher::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

GameManagerWumpe* DebugLevelLauncher::Manager() {
    // Looked up again while the ref is empty, so a manager that did not exist at OnStarted is
    // still found later.
    if (!gameManagerWumpe) gameManagerWumpe.Reset(GameManagerWumpe::Find());
    return gameManagerWumpe.Get();
}

void DebugLevelLauncher::OnStarted() {
    Manager();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void DebugLevelLauncher::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void DebugLevelLauncher::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (used || message != Qorv::Message::RequestPage || Get<Page>(parameters, 0) != Page::Base) return;
    Launch();
}

void DebugLevelLauncher::Launch() {
    // Set before the routine starts, so another base page request during its waits cannot launch
    // twice.
    used = true;
    StartRoutine(LaunchRoutine(Engine::Ref<DebugLevelLauncher>(this)));
}

Engine::Routine DebugLevelLauncher::LaunchRoutine(Engine::Ref<DebugLevelLauncher> self) {
    for (int i = 0; i < 3; ++i) co_await Engine::NextFrame{};
    // Read from the ref after each wait, as the launcher may be destroyed meanwhile.
    DebugLevelLauncher* launcher = self.Get();
    if (!launcher || launcher->locationId <= 0) co_return;
    auto* locations = ExtensionsBase::GetDatas<DataLocations>(ReferenceType::Locations);
    // A locationId of 3 reads index 2; an id beyond the list gives nullptr and ends the routine.
    DataLocation* location = locations ? locations->At(launcher->locationId - 1) : nullptr;
    if (!location) co_return;
    // This must come before GamePhase: GameManagerWumpe takes its current location from it, and
    // InitLevel opens the level from that location.
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                             MessageParameters(Page::GameMode, location, ReferenceType::Locations));
    co_await Engine::NextFrame{};
    launcher = self.Get();
    if (!launcher || launcher->levelType == LevelType::None) co_return;
    ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::GamePhase, MessageParameters(launcher->levelType));
}

void DebugLevelLauncher::OnFrame() {
    // Winning levels by key is a tester's tool: a release build has none.
    if (!IsDevelopmentBuild()) return;
    auto& input = Engine::Platform::Platform::Current().Input();
    if (input.GetKeyDown(Engine::Platform::KeyCode::V)) WinCurrentLevel();
    if (input.GetKeyDown(Engine::Platform::KeyCode::B)) WinAllButBonus();
}

void DebugLevelLauncher::WinCurrentLevel() {
    // Checked here as well, since the method is public and can be called without the key.
    if (!IsDevelopmentBuild()) return;
    GameManagerWumpe* manager = Manager();
    DataLocation* location = manager ? manager->CurrentLocationData() : nullptr;
    ItemLevelBase* level = manager ? manager->CurrentLevel() : nullptr;
    if (!location || !level) return;
    const LevelType type = level->LvlType();
    // Recorded before the message, so whoever handles Victory finds the level already won.
    location->OnLevelVictory(type);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::Victory, MessageParameters(type));
}

void DebugLevelLauncher::WinAllButBonus() {
    if (!IsDevelopmentBuild()) return;
    GameManagerWumpe* manager = Manager();
    DataLocation* location = manager ? manager->CurrentLocationData() : nullptr;
    if (!location) return;
    // Every value in value order, None included, the bonus left out.
    for (const auto& entry : Engine::EnumNames<LevelType>::Entries())
        if (static_cast<LevelType>(entry.value) != LevelType::Bonus)
            location->OnLevelVictory(static_cast<LevelType>(entry.value));
    // The manager is not null here, since location came from it.
    ItemLevelBase* level = manager->CurrentLevel();
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::Victory,
                             MessageParameters(level ? level->LvlType() : LevelType::None));
}

} // namespace Qorv::ZIVIDA
