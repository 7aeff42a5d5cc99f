/*
 * Runs the flow of the kids' edition from the messages that Reaction receives: it selects a
 * location, builds its icons, starts a level panel and ends it. ProfileLoaded gives the locations,
 * RequestPage picks one, InitSlots builds icons and remembers the games root, and GamePhase puts a
 * level panel under that root, so these steps build on each other in this order. They share
 * currentLocationData, currentLevel and currentLevelTypeId. CancelLevel closes the level's
 * statistics and removes its panel but keeps the location and the position, from which the next,
 * previous and replay requests go on.
 */
#include "editions/kids/GameManagerWumpe.h"

#include "core/program/DevelopmentBuild.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/contracts/IUI.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/DataLocations.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/ItemLocationIcon.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/NavigationMenu.h"
#include "editions/kids/WindowLevelSelect.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/UISound.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>
#include <cmath>

namespace Qorv::ZIVIDA {

using ExtensionMethods::Get;

// The positions in this list are what currentLevelTypeId holds. The bonus must stay last:
// NextLevelType leaves the last entry out of its search for unwon levels.
GameManagerWumpe::GameManagerWumpe()
    : correctOrder{LevelType::ColorSorting, LevelType::Coloring,    LevelType::Memorize,
                   LevelType::Puzzle,       LevelType::TypeSorting, LevelType::ShapeSorting,
                   LevelType::AmountSorting, LevelType::SizeSorting, LevelType::Bonus} {}

GameManagerWumpe* GameManagerWumpe::Find() {
    // Null both when no game manager is registered and when the registered one is of another
    // class.
    if (!ExtensionsBase::Exists(Qorv::StaticType::GameManager)) return nullptr;
    return dynamic_cast<GameManagerWumpe*>(ExtensionsBase::Instance(Qorv::StaticType::GameManager));
}

void GameManagerWumpe::OnStarted() {
    GameManager::OnStarted();
    // Only the log entry is made here; the refusal itself is the build check in EraseDataInForce.
    if (eraseData && !IsDevelopmentBuild())
        Engine::Log::Error(Description() + ": eraseData is refused in a release build; the player's progress is kept",
                           this);
}

void GameManagerWumpe::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    GameManager::OnDestroyed();
}

void GameManagerWumpe::OnFrame() {
    // Counts only between the end of InitLevel and CancelLevel, which sets it back to zero.
    if (levelInProgress) timePlayed += static_cast<float>(Engine::Time::DeltaTime());
}

bool GameManagerWumpe::EraseDataInForce() const { return eraseData && !holdEraseData && IsDevelopmentBuild(); }

UI::ItemLevelIcon* GameManagerWumpe::LevelIcon(LevelType type) const {
    auto found = levelIcons.find(type);
    return found == levelIcons.end() ? nullptr : found->second.Get();
}

UI::ItemLocationIcon* GameManagerWumpe::LocationIcon(const std::string& id) const {
    auto found = locationsDict.find(id);
    return found == locationsDict.end() ? nullptr : found->second.Get();
}

void GameManagerWumpe::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::GamePhase:
        // The old level must end first: its "level_finish" reads the level type and position that
        // InitLevel replaces.
        CancelLevel();
        InitLevel(Get<LevelType>(parameters, 0));
        break;
    case Qorv::Message::ToBattle: Engine::Log::Info("ToBattleEvent", this); break;
    case Qorv::Message::ToHangar: Engine::Log::Info("ToHangarEvent", this); break;
    case Qorv::Message::SendTip:
        if (ItemLevelBase* level = currentLevel.Get()) level->OnError(parameters);
        break;
    case Qorv::Message::CancelPage: CancelLevel(); break;
    case Qorv::Message::InitSlots: {
        // The index of Get counts within one type: the third RectTransform is 2, while the first
        // ToggleGroup is 0 wherever it stands among the parameters.
        const ReferenceType type = Get<ReferenceType>(parameters, 0);
        if (type == ReferenceType::Levels)
            InitLevels(Get<Engine::UI::RectTransform*>(parameters, 0), Get<Engine::UI::RectTransform*>(parameters, 1),
                       Get<Engine::UI::RectTransform*>(parameters, 2), Get<Engine::UI::ToggleGroup*>(parameters, 0),
                       Get<Engine::UI::Image*>(parameters, 0), Get<Engine::UI::Image*>(parameters, 1));
        else if (type == ReferenceType::Locations)
            InitLocations(Get<Engine::UI::RectTransform*>(parameters, 0), Get<Engine::UI::ToggleGroup*>(parameters, 0));
        break;
    }
    case Qorv::Message::RequestPage:
        // Every page request ends the running level, the base page's too; only GameMode also
        // changes the location.
        CancelLevel();
        if (Get<Page>(parameters, 0) == Page::GameMode) SelectLocation(parameters);
        break;
    case Qorv::Message::NextItem: NextLevel(); break;
    case Qorv::Message::ProfileLoaded:
        // Until this arrives dataLocations is empty, so InitLocations builds no icons and the
        // location steps do nothing.
        dataLocations.Reset(ExtensionsBase::GetDatas<DataLocations>(ReferenceType::Locations));
        UI::PlaySound(soundOnStart);
        break;
    // The level goes on after this; CancelLevel later reports it as "win" and clears the flag.
    case Qorv::Message::Victory: levelSuccess = true; break;
    case Qorv::Message::PreviousItem: PreviousLevel(); break;
    case Qorv::Message::ReplayLevel: ReplayLevel(); break;
    case Qorv::Message::NextLocation:
    case Qorv::Message::NextLocationFirstLevel: NextLocation(); break;
    case Qorv::Message::PreviousLocation: PreviousLocation(); break;
    default: break;
    }
}

void GameManagerWumpe::SelectLocation(const MessageParameters& parameters) {
    auto* location = Get<DataLocation*>(parameters, 0);
    if (!location) {
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::CancelPage, MessageParameters());
        return;
    }
    // Compared before currentLocationData changes; afterwards the two would always be equal and
    // InitLevels would keep the icons of the old location.
    needUpdateLevels = location != currentLocationData.Get();
    currentLocationData.Reset(location);
    currentLocationId = GetCurrentLocationDataId();
}

int GameManagerWumpe::GetCurrentLocationDataId() const {
    DataLocations* locations = dataLocations.Get();
    return locations ? locations->IndexOf(currentLocationData.Get()) : -1;
}

DataLocation* GameManagerWumpe::GetDataLocation(int index) const {
    DataLocations* locations = dataLocations.Get();
    return locations ? locations->At(index) : nullptr;
}

void GameManagerWumpe::InitLocations(Engine::UI::RectTransform* root, Engine::UI::ToggleGroup* toggleGroup) {
    DataLocations* locations = dataLocations.Get();
    // Before the profile has loaded there is nothing to show; the next request builds the icons.
    if (!locationsBuilt && locations && root) {
        // Set once, so later requests only refresh the texts of the icons made in this pass.
        locationsBuilt = true;
        for (const auto& item : locations->Items()) {
            auto* location = dynamic_cast<DataLocation*>(item.get());
            if (!location || locationsDict.contains(location->Id())) continue;
            ReferenceLocation* reference = location->Reference();
            if (!reference || reference->hidden) continue;
            auto* icon = ExtensionMethods::Create<UI::ItemLocationIcon>(UIItemType::ItemLocationIcon, root->Owner(),
                                                                        MessageParameters(location, toggleGroup));
            if (icon) locationsDict[location->Id()].Reset(icon);
        }
    }
    for (auto& [id, icon] : locationsDict)
        if (UI::ItemLocationIcon* live = icon.Get()) live->UpdateTexts();
}

void GameManagerWumpe::InitLevels(Engine::UI::RectTransform* iconRoot, Engine::UI::RectTransform* bonusRoot,
                                  Engine::UI::RectTransform* gamesRoot, Engine::UI::ToggleGroup* toggleGroup,
                                  Engine::UI::Image* background, Engine::UI::Image* blur) {
    // Kept for InitLevel, which puts the level panel under it and cannot start a level without it.
    gameWinRoot.Reset(gamesRoot);
    DataLocation* location = currentLocationData.Get();
    ReferenceLocation* reference = location ? location->Reference() : nullptr;
    if (!location || !reference) {
        Engine::Log::Error("Something goes wrong! Have no current location!", this);
        return;
    }
    Engine::World* world = GetWorld();
    if (!world) return;

    // A fresh navigation menu for every build, under the level-select window.
    if (NavigationMenu* old = currentNavigationMenu.Get()) world->Destroy(old->Owner());
    currentNavigationMenu.Reset();
    WindowLevelSelect* window = gamesRoot ? gamesRoot->Owner()->GetComponentInParent<WindowLevelSelect>(): nullptr;
    // When no window stands above gamesRoot, the world's roots are searched and the first hit is
    // taken; with none at all the menu gets a null parent.
    if (!window)
        for (Engine::SceneObject* rootObject : world->Roots())
            if ((window = rootObject->GetComponentInChildren<WindowLevelSelect>(true))) break;
    if (!reference->navigationMenu.empty()) {
        Engine::SceneObject* parent = window ? window->Owner() : nullptr;
        if (Engine::SceneObject* made =
                CreateTemplate(ResourcesLoader(), *world, reference->navigationMenu, parent, Description())) {
            currentNavigationMenu.Reset(made->GetComponent<NavigationMenu>());
            if (auto* rect = Engine::UI::RectTransform::Of(made)) {
                rect->SetAnchoredPosition({0.0f, 0.0f});
                rect->SetSizeDelta({0.0f, 0.0f});
            }
            made->SetLocalScale(glm::vec3(1.0f));
        }
    }
    if (blur) blur->SetColor(reference->blurColor);
    // A missing sprite leaves the picture as it was.
    if (background && SpriteExists(ResourcesLoader(), reference->levelSelectBack, Description()))
        background->SetSpritePath(reference->levelSelectBack);

    // The icons of this location already stand.
    if (!needUpdateLevels) return;
    // The map's refs are the handles to the old icons, so the icons are destroyed before it is
    // cleared.
    for (auto& [type, icon] : levelIcons)
        if (UI::ItemLevelIcon* live = icon.Get()) live->DestroySelf();
    levelIcons.clear();
    for (const auto& level : reference->Levels()) {
        if (!level) continue;
        // One icon for each level type: the first level of a type wins, a second one is logged and
        // skipped.
        if (levelIcons.contains(level->levelType)) {
            Engine::Log::Info("TryAddElemThatAlreadyExist: " + ToString(level->levelType), this);
            continue;
        }
        Engine::UI::RectTransform* parent = level->isBonus ? bonusRoot : iconRoot;
        const std::string& back = level->isBonus ? reference->levelBonusIconBack : reference->levelIconBack;
        auto* icon = ExtensionMethods::Create<UI::ItemLevelIcon>(
            UIItemType::ItemLevelIcon, parent ? parent->Owner() : nullptr,
            MessageParameters(location, static_cast<int>(level->levelType), gamesRoot, level.get(), toggleGroup, back));
        if (!icon) continue;
        levelIcons[level->levelType].Reset(icon);
        if (level->isBonus && level->isLocked) {
            // The old lock goes first, and a new one comes only while some non-bonus level is not
            // won, so a rebuild after the last win shows the bonus without a lock.
            if (Engine::SceneObject* lock = currentBlockingObject.Get()) world->Destroy(lock);
            currentBlockingObject.Reset();
            if (!location->IsBonusAvailable() && !reference->bonusBlockingObject.empty())
                if (Engine::SceneObject* lock = CreateTemplate(ResourcesLoader(), *world, reference->bonusBlockingObject,
                                                               icon->Owner(), Description())) {
                    lock->SetLocalPosition(glm::vec3(0.0f));
                    lock->SetLocalScale(glm::vec3(100.0f));
                    currentBlockingObject.Reset(lock);
                }
        }
    }
}

LevelObjectBase* GameManagerWumpe::GetLevelObject(ReferenceLevel* level) {
    // The path is checked before the loader sees it; a null level, a path that fails the check or
    // no loader all give nullptr.
    if (!level || !IsInsideAssets(level->levelObject, Description())) return nullptr;
    IResourcesLoader* loader = ResourcesLoader();
    return loader ? loader->Load<LevelObjectBase>(level->levelObject) : nullptr;
}

// Each step takes its input from the one before: record, designer location, level, asset, window
// template. A null at any step leaves panel null, and the attempt ends in CancelPage instead of a
// half-started level.
void GameManagerWumpe::InitLevel(LevelType type) {
    DataLocation* location = currentLocationData.Get();
    ReferenceLocation* reference = location ? location->Reference() : nullptr;
    ReferenceLevel* level = reference ? reference->GetLevelByType(type) : nullptr;
    currentLevelRef.Reset(level);
    LevelObjectBase* asset = GetLevelObject(level);
    currentLevelObj.Reset(asset);
    Engine::World* world = GetWorld();
    Engine::UI::RectTransform* root = gameWinRoot.Get();
    Engine::SceneObject* panel = nullptr;
    if (level && asset && world && root)
        panel = CreateTemplate(ResourcesLoader(), *world, asset->windowPath, root->Owner(), Description());
    ItemLevelBase* contract = panel ? panel->GetComponent<ItemLevelBase>() : nullptr;
    if (!contract) {
        // A panel without an ItemLevelBase never gets into currentLevel, so CancelLevel could not
        // remove it later.
        if (panel && world) world->Destroy(panel);
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::CancelPage, MessageParameters());
        return;
    }
    if (auto* rect = Engine::UI::RectTransform::Of(panel)) {
        rect->SetAnchoredPosition(root->AnchoredPosition());
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    panel->SetLocalScale(glm::vec3(1.0f));
    currentLevel.Reset(contract);
    // The panel's own type counts from here on, not the requested one.
    currentLevelType = contract->LvlType();
    const auto index = std::find(correctOrder.begin(), correctOrder.end(), currentLevelType);
    // Puzzle is found at 3; a type not in the list counts as position 0.
    currentLevelTypeId = index == correctOrder.end() ? 0 : static_cast<int>(index - correctOrder.begin());
    contract->InitLevel(asset, location);
    SendLevelEvent("level_start", false);
    // Set last, so "level_finish" can only follow a level that got through its start.
    levelInProgress = true;
    Engine::Log::Info("Level Start", this);
}

// Builds the event from the current fields, so it must run before CancelLevel resets them. For
// Memorize, at position 2, "level" is 3; 59.9 seconds played give a "time" of 59.
void GameManagerWumpe::SendLevelEvent(const char* name, bool finish) {
    IAnalitycs* analytics = Analitycs();
    if (!analytics) return;
    Engine::ValueDict event;
    DataLocation* location = currentLocationData.Get();
    event.Set("location", Engine::Value(location ? location->ReferenceId() : std::string()));
    event.Set("level", Engine::Value(currentLevelTypeId + 1));
    event.Set("level_type", Engine::Value(ToString(currentLevelType)));
    if (finish) {
        event.Set("time", Engine::Value(static_cast<int>(std::trunc(timePlayed))));
        event.Set("mistakes", Engine::Value(numOfMistakes));
        event.Set("end_type", Engine::Value(std::string(levelSuccess ? "win" : "leave")));
    }
    analytics->SendEvent(name, event);
}

// Can be called with nothing running: then no event is sent, but a panel still held is removed.
// currentLevelTypeId is left alone, as NextLevel, PreviousLevel and ReplayLevel need it after a
// CancelPage. Returns whether a panel was there.
bool GameManagerWumpe::CancelLevel() {
    if (levelInProgress) {
        SendLevelEvent("level_finish", true);
        levelInProgress = false;
        levelSuccess = false;
        timePlayed = 0.0f;
        numOfMistakes = 0;
        Engine::Log::Info("Level End", this);
    }
    ItemLevelBase* level = currentLevel.Get();
    if (level) level->DestroySelf();
    currentLevel.Reset();
    return level != nullptr;
}

void GameManagerWumpe::RemoveRunningPanel() {
    // The level itself ends (with its "level_finish") when the pressed icon's GamePhase arrives.
    if (ItemLevelBase* level = currentLevel.Get()) level->DestroySelf();
}

void GameManagerWumpe::PressIcon(LevelType type) {
    // Starts the level through the icon's own click handling; a type with no icon does nothing.
    if (UI::ItemLevelIcon* icon = LevelIcon(type)) icon->OnItemClickResult();
}

// Looks for the next unwon level after position i, wrapping round, and falls back to the plain
// next entry when all others are won or no location is set. With nine entries, i = 6 and
// SizeSorting and ColorSorting won, j goes 7, 0, 1 and Coloring is returned. With all eight won, i
// = 7 gives the bonus and i = 8 gives ColorSorting.
LevelType GameManagerWumpe::NextLevelType(int i) const {
    const int count = static_cast<int>(correctOrder.size());
    if (count == 0) return LevelType::None;
    i = std::clamp(i, 0, count - 1);
    DataLocation* location = currentLocationData.Get();
    // The search steps over the non-bonus entries only (the bonus is the last), at most eight steps.
    const int ordinary = count - 1;
    int j = i;
    for (int step = 0; step < ordinary && location; ++step) {
        j = j + 1 >= ordinary ? 0 : j + 1;
        if (j != i && !location->IsComplete(correctOrder[static_cast<size_t>(j)]))
            return correctOrder[static_cast<size_t>(j)];
    }
    return correctOrder[static_cast<size_t>(i + 1 >= count ? 0 : i + 1)];
}

void GameManagerWumpe::NextLevel() {
    RemoveRunningPanel();
    PressIcon(NextLevelType(currentLevelTypeId));
}

void GameManagerWumpe::PreviousLevel() {
    RemoveRunningPanel();
    const int count = static_cast<int>(correctOrder.size());
    if (count == 0) return;
    // Goes by position alone and ignores wins: from 0 it wraps to 8, the bonus.
    const int i = currentLevelTypeId - 1 < 0 ? count - 1 : currentLevelTypeId - 1;
    PressIcon(correctOrder[static_cast<size_t>(std::clamp(i, 0, count - 1))]);
}

void GameManagerWumpe::ReplayLevel() {
    RemoveRunningPanel();
    const int count = static_cast<int>(correctOrder.size());
    if (count == 0) return;
    PressIcon(correctOrder[static_cast<size_t>(std::clamp(currentLevelTypeId, 0, count - 1))]);
}

void GameManagerWumpe::RequestLocation(int index) {
    DataLocation* location = GetDataLocation(index);
    if (!location) return;
    // Sent as a page request, so the location changes through SelectLocation like any other
    // choice.
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, MessageParameters(Page::GameMode, location));
}

void GameManagerWumpe::NextLocation() {
    DataLocations* locations = dataLocations.Get();
    if (!locations || locations->Items().empty()) return;
    const int count = static_cast<int>(locations->Items().size());
    const int index = GetCurrentLocationDataId();
    // With three records 2 wraps to 0; with no current location the index is -1 and the first
    // record is taken.
    RequestLocation(index + 1 >= count ? 0 : index + 1);
}

void GameManagerWumpe::PreviousLocation() {
    DataLocations* locations = dataLocations.Get();
    if (!locations || locations->Items().empty()) return;
    const int count = static_cast<int>(locations->Items().size());
    const int index = GetCurrentLocationDataId();
    // Both 0 and -1 lead to the last record.
    RequestLocation(index <= 0 ? count - 1 : index - 1);
}

void GameManagerWumpe::ClearSavedData() {
    DataLocations* locations = dataLocations.Get();
    if (!locations) return;
    // While this is set EraseDataInForce is false, so a record serialized during these Send calls
    // writes its real progress. It must be cleared after the loop, or eraseData would stay without
    // effect.
    holdEraseData = true;
    for (const auto& item : locations->Items())
        if (item) item->Send();
    holdEraseData = false;
}

void GameManagerWumpe::CheckBlockingObject() {
    DataLocation* location = currentLocationData.Get();
    Engine::SceneObject* lock = currentBlockingObject.Get();
    // The lockRemoval flag keeps a second call during the delays from starting another routine for
    // the same lock.
    if (!location || !lock || lockRemoval || !location->IsBonusAvailable()) return;
    lockRemoval = true;
    StartRoutine(KillBlockingObject(Engine::Ref<GameManagerWumpe>(this), Engine::Ref<Engine::SceneObject>(lock)));
}

Engine::Routine GameManagerWumpe::KillBlockingObject(Engine::Ref<GameManagerWumpe> self,
                                                     Engine::Ref<Engine::SceneObject> lock) {
    // Both delays are taken up front, so the waits do not depend on the manager still existing.
    const float before = self ? self->lockRemoveDelay : 1.0f;
    const float after = self ? self->lockDestroyDelay : 2.0f;
    co_await Engine::WaitSeconds{before};
    // The lock's own animation plays its removal here (it is the lock template's to show).
    co_await Engine::WaitSeconds{after};
    GameManagerWumpe* manager = self.Get();
    if (!manager) co_return;
    // Reset even when the lock is already gone, for instance destroyed by a rebuild in InitLevels;
    // otherwise no later lock could be removed.
    manager->lockRemoval = false;
    if (Engine::SceneObject* object = lock.Get())
        if (Engine::World* world = manager->GetWorld()) world->Destroy(object);
}

} // namespace Qorv::ZIVIDA
