/*
 * Takes a snapshot of the player's state from the running services and turns it into the lines of
 * the end-of-run summary. Reading and describing are separate steps joined only by GameFigures:
 * GameSession::Quit reads while the world still exists, destroys the world, and describes the copy
 * afterwards. A service or record that is missing is no error here; its figures keep their
 * defaults, and the description words those defaults as "none" or leaves them out.
 */
#include "apps/tessarks/GameFigures.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/contracts/IRank.h"
#include "data/player/DataResource.h"
#include "data/player/DataTutorial.h"
#include "data/profile/ProfileBase.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "engine/Files.h"
#include "flow/RankSystem.h"

#include <cstdio>

namespace Qorv {

namespace {

// The shipped edition's ids of the figures the summary shows.
constexpr const char* GoldId = "resources.gold";
// Both ids must match the designer data; an id that is not found leaves its figures at their
// defaults without a message.
constexpr const char* MainTutorialId = "tutorials.main";

// A record by designer id without the "not found" line: the summary only reads what is there.
template <class T>
T* Find(ReferenceType type, const std::string& id) {
    // Null has three causes that callers treat alike: no collection of this type, no record with
    // this id, or a record of another class than T, which the dynamic_cast turns into null.
    DataCollection* collection = ExtensionsBase::FindDatas(type);
    if (!collection) return nullptr;
    Qorv::Data* const* found = collection->Dictionary().Find(id);
    return found ? dynamic_cast<T*>(*found) : nullptr;
}

// Walks the board once and tallies the occupied slots by level and by state. Without a board
// everything stays 0.
void ReadBoard(GameFigures& figures) {
    auto* board = ExtensionsBase::GetDatas<DataSlots>(ReferenceType::Slots);
    if (!board) return;
    figures.slots = board->Items().size();
    figures.lanes = board->Spawns();
    figures.incomePerSecond = board->EarningInSecond();
    for (size_t i = 0; i < board->Items().size(); ++i) {
        const DataSlot* slot = board->Slot(i);
        if (slot->UnitId().empty()) continue;
        Qorv::DataUnit* unit = slot->DataUnit();
        // A kind the designer data no longer has counts as level 0, so that it still shows.
        ReferenceUnit* kind = unit ? unit->Reference() : nullptr;
        // The map creates a level's count at 0 on first use. Each occupied slot is counted here
        // before its state is looked at, so sailing and boxed ships are part of these totals, not
        // additions to them.
        ++figures.shipsByLevel[kind ? kind->Level() : 0];
        if (slot->State() == UnitState::Busy) ++figures.sailing;
        else if (slot->State() == UnitState::Hidden) ++figures.boxes;
    }
}

// Works out the rank from the experience value itself. If the experience record is missing,
// experience stays 0 and the rank is the one that 0 reaches.
void ReadRank(GameFigures& figures) {
    if (!ExtensionsBase::Exists(StaticType::RankSystem)) return;
    auto* ranks = ExtensionsBase::Instance<RankSystem>(StaticType::RankSystem);
    if (!ranks) return;
    if (auto* record = Find<DataResource>(ReferenceType::Resources, ranks->expResourceId))
        figures.experience = record->Value();
    // The rank the experience reaches, whether or not the rank service has heard of the profile.
    IRank* rank = ranks->GetRank(figures.experience);
    if (!rank) return;
    figures.rank = rank->Level();
    // Level n sits at index n - 1, so the next rank at index n; the last rank is its own next.
    IRank* next = ranks->GetRank(static_cast<int>(rank->Level()));
    // Leaves nextRankAt empty at the top, whether the lookup gives no rank, the same rank again or
    // one that costs no more. With a current cost of 100 and a next cost of 250, 250 is stored.
    if (next && next != rank && next->Cost() > rank->Cost()) figures.nextRankAt = next->Cost();
}

// Needs both the player's record and its designer counterpart: without the latter tutorialSteps
// stays 0, which the summary shows as no tutorial.
void ReadTutorial(GameFigures& figures) {
    auto* tutorial = Find<DataTutorial>(ReferenceType::Tutorials, MainTutorialId);
    if (!tutorial) return;
    figures.tutorialStep = tutorial->Step();
    if (ReferenceTutorial* designer = tutorial->Reference())
        figures.tutorialSteps = static_cast<int64_t>(designer->Steps().List().size());
}

// Fixed(3.5, 2) gives "3.50". The buffer holds 63 characters and the terminator; snprintf cuts
// anything longer.
std::string Fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

} // namespace

// Only exactly 1 takes the singular, so 0 gives "0 ships".
std::string Plural(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Must run while the services are alive. Each early return hands back what is known so far, and
// the profile, loaded and shippedEdition fields tell the reader how far it got.
GameFigures ReadGameFigures(bool newPlayer, bool shippedEdition) {
    GameFigures figures;
    figures.newPlayer = newPlayer;
    figures.shippedEdition = shippedEdition;
    figures.dataFolder = Engine::Files::Root().string();
    if (!ExtensionsBase::Exists(StaticType::ProfileCommon)) return figures;
    auto* profile = ExtensionsBase::Instance<ProfileBase>(StaticType::ProfileCommon);
    if (!profile) return figures;
    figures.profile = true;
    figures.loaded = profile->IsLoaded();
    // Another edition's data need not hold these ids or this board, so nothing below is looked up
    // for it.
    if (!shippedEdition) return figures;
    if (auto* gold = Find<DataResource>(ReferenceType::Resources, GoldId)) figures.gold = gold->Value();
    ReadBoard(figures);
    ReadRank(figures);
    ReadTutorial(figures);
    return figures;
}

// The line order is fixed, and the data folder comes last in all three forms: no profile, another
// edition, and the full summary.
std::vector<std::string> DescribeGameFigures(const GameFigures& figures) {
    std::vector<std::string> lines;
    if (!figures.profile) {
        lines.push_back("player:   no profile was running");
        lines.push_back("data:     " + figures.dataFolder);
        return lines;
    }
    std::string player = figures.newPlayer ? "new player" : "loaded from the saved files";
    if (!figures.loaded) player += " (the profile did not finish loading)";
    lines.push_back("player:   " + player);
    if (!figures.shippedEdition) {
        lines.push_back("saves:    " + figures.dataFolder);
        return lines;
    }
    lines.push_back("gold:     " + ExtensionMethods::ToFormatNumber(figures.gold) + ", earning " +
                    Fixed(figures.incomePerSecond, 2) + " a second");

    int ships = 0;
    std::string levels;
    // The map is sorted by level, so the list ascends: three ships of level 1 and one of level 4
    // give "level 1 x3, level 4 x1" and a total of 4.
    for (const auto& [level, count] : figures.shipsByLevel) {
        ships += count;
        levels += (levels.empty() ? "" : ", ") + std::string("level ") + std::to_string(level) + " x" +
                  std::to_string(count);
    }
    std::string board = Plural(ships, "ship", "ships") + " on " +
                        Plural(static_cast<int64_t>(figures.slots), "slot", "slots");
    if (!levels.empty()) board += " (" + levels + ")";
    if (figures.boxes > 0) board += ", " + std::to_string(figures.boxes) + " still boxed";
    lines.push_back("ships:    " + board);
    lines.push_back("sailing:  " + std::to_string(figures.sailing) + " of " +
                    Plural(figures.lanes, "lane", "lanes"));

    if (figures.rank > 0) {
        std::string rank = std::to_string(figures.rank) + ", experience " +
                           ExtensionMethods::ToFormatNumber(figures.experience);
        if (figures.nextRankAt)
            rank += " (rank " + std::to_string(figures.rank + 1) + " at " +
                    ExtensionMethods::ToFormatNumber(*figures.nextRankAt) + ")";
        lines.push_back("rank:     " + rank);
    } else {
        lines.push_back("rank:     none (no ranks in the designer data)");
    }

    // No steps is tested first, since 0 >= 0 would otherwise read as complete. The stored step
    // counts from 0: step 2 of 5 is shown as "step 3 of 5", and step 5 of 5 as complete.
    if (figures.tutorialSteps <= 0) lines.push_back("tutorial: none");
    else if (figures.tutorialStep >= figures.tutorialSteps) lines.push_back("tutorial: complete");
    else
        lines.push_back("tutorial: step " + std::to_string(figures.tutorialStep + 1) + " of " +
                        std::to_string(figures.tutorialSteps));
    lines.push_back("saves:    " + figures.dataFolder);
    return lines;
}

} // namespace Qorv
