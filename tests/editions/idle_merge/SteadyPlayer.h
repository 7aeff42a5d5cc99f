#pragma once

// A steady player of the shipped game, headless: the start scene with the shipped designer data,
// the real records and services, and a player who does what the board screen would let them do:
// opens the boxes, merges equal ships, keeps the best ships sailing, buys ships for gold, buys
// upgrade grades with upgrade points and collects finished quests. No videos, no gems spent, no
// remove button. The world is stepped in large steps (the box generator's tick and timers, the
// autosave and the income all hold at them); time away is the wall clock moved by hand, after
// which the game starts again from its saved files and the offline income is taken once.

#include "apps/shipped/ShippedComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/player/DataQuest.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/player/DataTutorial.h"
#include "data/prices/IPrice.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/InGameShopTessarks.h"
#include "editions/idle_merge/player/OfflineEarningGettingType.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/reference/ReferenceSettingsLevelHelper.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/World.h"

#include "tests/data/PriceDoubles.h"

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/LogCapture.h"
#include "tests/support/SourceDir.h"

namespace QorvEditionTest {

/// A fresh data folder, in memory where the system has one (/dev/shm): the autosave writes every
/// ten seconds of play and every write is synced, so days of play on a disk would take minutes.
class SaveFolder {
public:
    SaveFolder() : previous(Engine::Files::Root()) {
        std::error_code ec;
        if (!std::filesystem::is_directory("/dev/shm", ec)) {
            onDisk.emplace();
            return;
        }
        std::string pattern = "/dev/shm/qorv-steady-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            onDisk.emplace();
            return;
        }
        path = pattern;
        Engine::Files::SetRoot(path);
    }
    ~SaveFolder() {
        if (path.empty()) return;
        Engine::Files::SetRoot(previous);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

private:
    std::filesystem::path previous;
    std::filesystem::path path;
    std::optional<Engine::TempDataFolder> onDisk;
};

/// One steady player over a fresh data folder and the shipped assets.
class SteadyPlayer {
public:
    /// The game clock moves this much per world step while the player is online.
    static constexpr double StepSeconds = 1.0;

    /// How the player buys ships.
    enum class Buying {
        /// Pairs a lonely ship with one bought for gold, else buys the best value for money while
        /// two slots stay free.
        Careful,
        /// Taps the quick-buy button whenever a slot is free and the gold is there.
        QuickBuy,
    };

    explicit SteadyPlayer(uint64_t seed, Buying buying = Buying::Careful) : buying(buying) {
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::Random::Seed(seed);
        Qorv::RegisterShippedGameComponents();
        // The start scene holds the UI and content services too.
        startTime = clock.Now();
        Start();
    }
    ~SteadyPlayer() {
        world.reset();
        Engine::Assets::SetRoot(previousAssets);
    }

    /// Plays online for the seconds given (or until stuck).
    void Play(double seconds) {
        for (double t = 0.0; t < seconds && !stuck; t += StepSeconds) {
            clock.Advance(StepSeconds);
            world->Step(StepSeconds);
            online += StepSeconds;
            Act();
            Record();
        }
    }

    /// Closes the game, stays away for the seconds given, starts it again and takes the offline
    /// income once.
    void Away(double seconds) {
        profile->OnApplicationQuit();
        world.reset();
        clock.Advance(seconds);
        Start();
        Board().GetOfflineEarningValue();
        offlineGold += Board().OfflineEarned();
        Board().GetOfflineEarning(profile, Qorv::OfflineEarningGettingType::Usual);
        Act();
        Record();
    }

    /// The highest ship level ever owned.
    int64_t HighestLevel() {
        int64_t highest = 0;
        for (const auto& [level, unit] : profile->Units().ItemsByLevel())
            if (unit && unit->OwnNumber() > 0) highest = std::max(highest, level);
        return highest;
    }
    int64_t LastLevel() { return static_cast<int64_t>(profile->Units().ItemsByLevel().size()); }

    /// When a level was first owned: online seconds and wall-clock seconds since the first start.
    struct Reached {
        double online = 0.0;
        double calendar = 0.0;
        double experience = 0.0;
        size_t slots = 0;
        int64_t lanes = 0;
    };
    const std::map<int64_t, Reached>& ReachedLevels() const { return reached; }
    /// The board was full of ships of different levels with nothing to do but wait.
    bool Stuck() const { return stuck; }
    double Online() const { return online; }
    double Calendar() const { return clock.Now() - startTime; }
    double Experience() { return Resource("resources.experience").Value(); }
    double Gold() { return Resource("resources.gold").Value(); }
    double OfflineGold() const { return offlineGold; }
    Qorv::DataSlots& Board() { return profile->Slots(); }
    Qorv::ProfileTessarks& Profile() { return *profile; }
    /// The board as levels, "." for a free slot, for a failure message.
    std::string Picture() {
        std::string out;
        for (size_t i = 0; i < Board().Items().size(); ++i) {
            Qorv::DataSlot& slot = *Board().Slot(i);
            out += slot.UnitId().empty() ? std::string(".") : std::to_string(LevelOf(slot));
            out += ' ';
        }
        return out;
    }

private:
    void Start() {
        helper.reset();
        world = std::make_unique<Engine::World>();
        // Videos are never there: the player pays gold only.
        world->CreateObject("Ads")->AddComponent<QorvPriceTest::AdsService>()->available = false;
        Engine::SceneLoader::LoadScene(*world, "scenes/Tessarks.json");
        profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileTessarks>(Qorv::StaticType::ProfileCommon);
        shop = Qorv::ExtensionsBase::Instance<Qorv::InGameShopTessarks>(Qorv::StaticType::InGameShop);
        helper.emplace();
        for (int i = 0; i < 120 && profile && !profile->IsLoaded(); ++i) world->Step(1.0 / 60.0);
        // The opening tutorial is over after the first minute of the first session.
        if (auto* tutorial = profile->Tutorials().GetItem<Qorv::DataTutorial>("tutorials.main"))
            if (!tutorial->IsCompleted()) tutorial->SetIsCompleted(true);
    }

    Qorv::DataResource& Resource(const char* id) {
        return *profile->GetDatas<Qorv::DataResources>(Qorv::ReferenceType::Resources)
                    ->GetItem<Qorv::DataResource>(id);
    }
    static int64_t LevelOf(Qorv::DataSlot& slot) {
        Qorv::DataUnit* unit = slot.DataUnit();
        Qorv::ReferenceUnit* designer = unit ? unit->Reference() : nullptr;
        return designer ? designer->Level() : 0;
    }
    static bool HoldsShip(const Qorv::DataSlot& slot) {
        return !slot.UnitId().empty() && slot.State() != Qorv::UnitState::Hidden;
    }
    size_t FreeSlots() {
        size_t free = 0;
        for (size_t i = 0; i < Board().Items().size(); ++i)
            if (Board().Slot(i)->UnitId().empty()) ++free;
        return free;
    }
    // Brings a sailing ship back to the board, its income since the last waypoint credited.
    static void CallBack(Qorv::DataSlot& slot) {
        if (slot.State() != Qorv::UnitState::Busy) return;
        slot.Earning();
        slot.SetState(Qorv::UnitState::Normal);
    }

    // What the board does when a ship is dropped on one of the same kind.
    void Merge(Qorv::DataSlot& dragged, Qorv::DataSlot& target) {
        Qorv::ReferenceUnit* next = dragged.DataUnit()->Reference()->NextUnit();
        CallBack(dragged);
        CallBack(target);
        dragged.SetUnit("", Qorv::UnitAction::Removed);
        target.SetUnit(next->Id(), Qorv::UnitAction::Merged);
        next->RewardOnCreate()->Pay(profile, nullptr);
    }

    // Merges equal ships until every level on the board is held once; true when one merged.
    bool MergeAll() {
        bool merged = false;
        for (bool again = true; again;) {
            again = false;
            std::map<int64_t, Qorv::DataSlot*> byLevel;
            for (size_t i = 0; i < Board().Items().size() && !again; ++i) {
                Qorv::DataSlot& slot = *Board().Slot(i);
                if (!HoldsShip(slot)) continue;
                const int64_t level = LevelOf(slot);
                if (level == 0 || level >= LastLevel()) continue;
                auto [found, added] = byLevel.emplace(level, &slot);
                if (added) continue;
                Merge(slot, *found->second);
                again = merged = true;
            }
        }
        return merged;
    }

    // The best ships sail, as many as there are lanes.
    void Sail() {
        std::vector<Qorv::DataSlot*> ships;
        for (size_t i = 0; i < Board().Items().size(); ++i)
            if (HoldsShip(*Board().Slot(i))) ships.push_back(Board().Slot(i));
        std::stable_sort(ships.begin(), ships.end(),
                         [](Qorv::DataSlot* a, Qorv::DataSlot* b) { return LevelOf(*a) > LevelOf(*b); });
        const size_t lanes = static_cast<size_t>(std::max<int64_t>(Board().Spawns(), 0));
        for (size_t i = lanes; i < ships.size(); ++i) CallBack(*ships[i]);
        for (size_t i = 0; i < ships.size() && i < lanes; ++i)
            if (ships[i]->State() != Qorv::UnitState::Busy) ships[i]->SetState(Qorv::UnitState::Busy);
    }

    // The ship kind of a level when it is for sale for gold now and the player can pay it.
    Qorv::DataUnit* ForGold(int64_t level) {
        Qorv::DataUnit* unit = profile->Units().UnitOfLevel(level);
        Qorv::ReferenceUnit* designer = unit ? unit->Reference() : nullptr;
        if (!designer || !designer->Requrement()->Check(profile)) return nullptr;
        Qorv::IPrice* price = designer->GetPrice(profile);
        if (price != designer->Price() || !price->Check(profile)) return nullptr;
        return unit;
    }

    // One purchase, or none: a ship that pairs with a lonely one on the board (the cheapest such
    // ship for sale), else, while two slots stay free, the best ship the gold pays for.
    bool BuyOne() {
        if (!Board().GetFree()) return false;
        if (buying == Buying::QuickBuy) {
            Qorv::DataUnit* quick = profile->Units().GetItem<Qorv::DataUnit>(QuickBuyId());
            return quick && ForGold(quick->Reference()->Level()) == quick && Buy(*quick);
        }
        std::vector<int64_t> onBoard;
        for (size_t i = 0; i < Board().Items().size(); ++i)
            if (HoldsShip(*Board().Slot(i))) onBoard.push_back(LevelOf(*Board().Slot(i)));
        Qorv::DataUnit* pair = nullptr;
        for (int64_t level : onBoard) {
            Qorv::DataUnit* unit = level < LastLevel() ? ForGold(level) : nullptr;
            if (unit && (!pair || unit->Reference()->Price()->GetAmount(profile) <
                                      pair->Reference()->Price()->GetAmount(profile)))
                pair = unit;
        }
        if (pair) return Buy(*pair);
        if (FreeSlots() < 3) return false;
        for (int64_t level = HighestLevel(); level >= 1; --level)
            if (Qorv::DataUnit* unit = ForGold(level)) return Buy(*unit);
        return false;
    }
    std::string QuickBuyId() { return helper ? helper->CurrentFastBuyUnitId() : std::string(); }
    bool Buy(Qorv::DataUnit& unit) {
        const int64_t before = unit.BuyNumber();
        shop->BuyUnit(unit.Reference()->Id(), true);
        return unit.BuyNumber() > before;
    }

    void BuyUpgrades() {
        for (const auto& record : profile->PermanentBonuses().Items()) {
            auto* line = dynamic_cast<Qorv::DataPermanentBonus*>(record.get());
            while (line && line->NextGrade() && line->NextGrade()->Price()->Check(profile)) {
                const int64_t grade = line->Grade();
                shop->BuyPermanentBonus(line->ReferenceId());
                if (line->Grade() == grade) break;
            }
        }
    }

    void CollectQuests() {
        for (const auto& record : profile->Quests().Items())
            if (auto* quest = dynamic_cast<Qorv::DataQuest*>(record.get()))
                for (int i = 0; i < 10 && quest->State() == Qorv::QuestState::Completed; ++i) quest->Collect(profile);
    }

    void Act() {
        // The track's earning waypoints.
        for (size_t i = 0; i < Board().Items().size(); ++i)
            if (Board().Slot(i)->State() == Qorv::UnitState::Busy) Board().Slot(i)->Earning();
        for (size_t i = 0; i < Board().Items().size(); ++i) {
            Qorv::DataSlot& slot = *Board().Slot(i);
            if (!slot.UnitId().empty() && slot.State() == Qorv::UnitState::Hidden)
                slot.SetState(Qorv::UnitState::Normal);
        }
        MergeAll();
        for (int i = 0; i < 40 && BuyOne(); ++i) MergeAll();
        CollectQuests();
        BuyUpgrades();
        Sail();
        stuck = !Board().GetFree() && !MergeAll();
    }

    void Record() {
        const int64_t highest = HighestLevel();
        for (int64_t level = 1; level <= highest; ++level)
            if (!reached.count(level))
                reached[level] = {online, Calendar(), Experience(), Board().Items().size(), Board().Spawns()};
    }

    Engine::LogCapture log;
    SaveFolder folder;
    Engine::ManualClock clock;
    std::filesystem::path previousAssets;
    std::unique_ptr<Engine::World> world;
    Qorv::ProfileTessarks* profile = nullptr;
    Qorv::InGameShopTessarks* shop = nullptr;
    std::optional<Qorv::ReferenceSettingsLevelHelper> helper;
    Buying buying;
    double startTime = 0.0;
    double online = 0.0;
    double offlineGold = 0.0;
    bool stuck = false;
    std::map<int64_t, Reached> reached;
};

} // namespace QorvEditionTest
