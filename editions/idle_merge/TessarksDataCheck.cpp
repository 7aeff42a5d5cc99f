/*
 * Cross-checks the loaded designer collections of the idle merge edition against each other and
 * returns one readable line per problem, so an empty list means that no check found one. The entry
 * point at the end looks up the registered container and hands it to a DataCheck, which first
 * works out which file each collection came from so that a line can name it. Run then walks the
 * collections in turn, and the checks append to one shared list. The set of resources a player can
 * obtain has to be gathered before the price checks, which read it. A missing collection is
 * reported at the start, and its own check later returns quietly.
 */
#include "editions/idle_merge/TessarksDataCheck.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/prices/ReferencePrice.h"
#include "data/reference/QuestSection.h"
#include "data/reference/ReferenceAction.h"
#include "data/reference/ReferenceActions.h"
#include "data/reference/ReferenceBools.h"
#include "data/reference/ReferenceLongs.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceQuestGrade.h"
#include "data/reference/ReferenceQuestGrades.h"
#include "data/reference/ReferenceRank.h"
#include "data/reference/ReferenceRanks.h"
#include "data/reference/ReferenceResources.h"
#include "data/reference/ReferenceString.h"
#include "data/reference/ReferenceStrings.h"
#include "data/reference/ReferenceTops.h"
#include "data/reference/ReferenceTutorials.h"
#include "data/requirements/RequirementTimeResource.h"
#include "data/requirements/RequirementUnitLevel.h"
#include "data/requirements/RequirementUnitLevelEqual.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/CaseItemGenerationSettings.h"
#include "editions/idle_merge/player/RandomBonusType.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/reference/ReferenceBonusGrades.h"
#include "editions/idle_merge/reference/ReferenceFeature.h"
#include "editions/idle_merge/reference/ReferenceFeatures.h"
#include "editions/idle_merge/reference/ReferencePermanentBonus.h"
#include "editions/idle_merge/reference/ReferencePermanentBonuses.h"
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"
#include "editions/idle_merge/reference/ReferenceRandomBonuses.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevel.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevels.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceTimeBonus.h"
#include "editions/idle_merge/reference/ReferenceTimeBonuses.h"
#include "editions/idle_merge/reference/ReferenceTimeWarp.h"
#include "editions/idle_merge/reference/ReferenceTimeWarps.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "editions/idle_merge/ReferencesContainerTessarks.h"
#include "engine/Assets.h"
#include "flow/ReferenceQuestAds.h"
#include "flow/ReferenceQuestLong.h"
#include "flow/ReferenceQuestRating.h"
#include "flow/ReferenceQuestUnit.h"
#include "flow/ReferenceQuests.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Qorv {

namespace {

using ExtensionMethods::Format;

// The container's collection fields by the kind they hold: the name a designer file uses for
// the collection.
const std::map<ReferenceType, std::string>& FieldNames() {
    // Built once on the first call and shared afterwards. The table does two jobs: MapFiles looks
    // for these field names in the designer files, and CheckNamedRecords demands a collection for
    // every key. A kind added here therefore becomes mandatory as well as traceable to a file.
    static const std::map<ReferenceType, std::string> names = {
        {ReferenceType::Resources, "resources"},
        {ReferenceType::Strings, "strings"},
        {ReferenceType::Bools, "bools"},
        {ReferenceType::Longs, "longs"},
        {ReferenceType::Units, "units"},
        {ReferenceType::Slots, "slots"},
        {ReferenceType::Ranks, "ranks"},
        {ReferenceType::LevelSettings, "settingsUnitLevels"},
        {ReferenceType::PermatentBonuses, "permanentBonuses"},
        {ReferenceType::TimeBonuses, "timeBonuses"},
        {ReferenceType::RandomBonuses, "randomBonuses"},
        {ReferenceType::Actions, "actions"},
        {ReferenceType::TimeWarps, "timeWarps"},
        {ReferenceType::Roulettes, "roulettes"},
        {ReferenceType::Quests, "quests"},
        {ReferenceType::Tops, "tops"},
        {ReferenceType::Members, "members"},
        {ReferenceType::Tutorials, "tutorials"},
        {ReferenceType::Features, "features"},
    };
    return names;
}

// The records the edition's code names by id, by the kind that must hold them.
struct NamedRecord {
    // The kind is kept beside the id because the lookup goes to one collection. An id found under
    // another kind does not count.
    ReferenceType type;
    const char* id;
};
// A record that the game's code starts to name by id belongs in this list, or its absence from the
// data goes unreported here. Entries of a missing collection are skipped, since the collection
// itself is reported.
constexpr NamedRecord NamedRecords[] = {
    {ReferenceType::Resources, "resources.gold"},
    {ReferenceType::Resources, "resources.gems"},
    {ReferenceType::Resources, "resources.premium"},
    {ReferenceType::Resources, "resources.experience"},
    {ReferenceType::Resources, "resources.timeUnitLevelUpAds"},
    {ReferenceType::Strings, "strings.privatePolicy"},
    {ReferenceType::Strings, "strings.login"},
    {ReferenceType::Strings, "strings.playerId"},
    {ReferenceType::Bools, "bools.rateUs"},
    {ReferenceType::Slots, "slots.usual"},
    {ReferenceType::PermatentBonuses, "permanentBonuses.trackEarning"},
    {ReferenceType::PermatentBonuses, "permanentBonuses.unitsDiscount"},
    {ReferenceType::PermatentBonuses, "permanentBonuses.offlineEarnings"},
    {ReferenceType::TimeBonuses, "timeBonuses.speed"},
    {ReferenceType::TimeBonuses, "timeBonuses.earningboost"},
    {ReferenceType::TimeBonuses, "timeBonuses.earningsboost"},
    {ReferenceType::Features, "features.randomBonuses"},
    {ReferenceType::Actions, "actions.goldtopremium"},
    {ReferenceType::Tutorials, "tutorials.main"},
    {ReferenceType::Tops, "tops.earnings"},
};

// Puts an id in single quotes for a report line, so that an empty id still shows up as ''.
std::string Quoted(const std::string& id) { return "'" + id + "'"; }

// Holds the state of one pass over one container. The constructor fills the file map, Run fills
// the rest and moves the result out, so an object serves for a single Run.
class DataCheck {
public:
    // The file map is filled in the body, after the members have been constructed, and before any
    // check can ask for a file name.
    explicit DataCheck(ReferencesContainerTessarks& container) : c(container) { MapFiles(); }

    // The order matters in one place: CollectEarned must come before the checks that call
    // CheckPrice, because a price in a resource not yet collected would be reported as
    // unobtainable. Otherwise the order only decides how the lines are sorted.
    std::vector<std::string> Run() {
        CheckNamedRecords();
        CollectEarned();
        CheckUnits();
        CheckLevelSettings();
        CheckSlots();
        CheckRanks();
        CheckUpgradeLines();
        CheckTimedBoosts();
        CheckRandomBonuses();
        CheckTimeWarps();
        CheckActions();
        CheckQuests();
        CheckFeatures();
        // The move leaves the member list empty and spares a copy of the strings.
        return std::move(lines);
    }

private:
    // Which file holds each collection: the last designer file that sets its field, or the last
    // JSON file of its type (read after the designer files, so they win).
    void MapFiles() {
        // Later files overwrite earlier entries: if two designer files both set "units", the
        // second one's name is kept, and a JSON file of that type read in the next loop replaces
        // it again. A file that yields no content is passed over and leaves the map as it was.
        for (const std::string& path : c.designerFiles) {
            std::optional<Engine::ValueDict> content = Engine::Assets::LoadJson(path);
            if (!content) continue;
            for (const auto& [type, field] : FieldNames())
                if (content->Find(field)) files[type] = FileName(path);
        }
        for (const std::string& path : c.jsonFiles) {
            std::optional<Engine::ValueDict> content = Engine::Assets::LoadJson(path);
            // A JSON file states its kind as a number in "type", unlike a designer file, which is
            // recognised by its field names. Without content, without that key or with a value
            // that is not an integer, the pointers stay null and the file is not mapped.
            const Engine::Value* type = content ? content->Find("type") : nullptr;
            if (const int64_t* number = type ? type->AsLong() : nullptr)
                files[static_cast<ReferenceType>(*number)] = FileName(path);
        }
    }
    // Drops the directories, so "data/units.json" is reported as "units.json".
    static std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
    // Falls back to the field name when no file was mapped, giving for example "units (no file)".
    // A kind outside the field table is shown through ToString, so a line has a prefix in every
    // case.
    std::string File(ReferenceType type) const {
        auto found = files.find(type);
        if (found != files.end()) return found->second;
        auto field = FieldNames().find(type);
        return (field != FieldNames().end() ? field->second : ToString(type)) + " (no file)";
    }

    // Builds lines of the form "units.json: unit 'x': has no gold price". Problems of a whole
    // collection, which have no record to name, are pushed to the list directly instead.
    void Fail(ReferenceType type, const std::string& record, const std::string& text) {
        lines.push_back(File(type) + ": " + record + ": " + text);
    }

    // Yields null for a collection the container does not hold, and callers test for that.
    ReferenceCollection* Collection(ReferenceType type) { return c.GetRefs(type); }
    // Asks for the base type IReference, so a record counts whatever its concrete class is. A
    // missing collection gives false, which means references into it are reported at each record
    // that makes them.
    bool Has(ReferenceType type, const std::string& id) {
        ReferenceCollection* collection = Collection(type);
        return collection && collection->GetRef<IReference>(id) != nullptr;
    }
    // Without a units collection no level has a ship, so every level reference is then reported.
    bool ShipOfLevel(int64_t level) { return c.units && c.units->UnitOfLevel(level) != nullptr; }

    void CheckNamedRecords() {
        // This is the single report of an absent collection. The check for that collection relies
        // on it and returns without a line of its own.
        for (const auto& [type, field] : FieldNames())
            if (!Collection(type))
                lines.push_back(File(type) + ": the collection '" + field + "' is missing");
        // The test for the collection comes first so that a missing one gives one line and not an
        // extra line for each id it should have held.
        for (const NamedRecord& named : NamedRecords)
            if (Collection(named.type) && !Has(named.type, named.id))
                Fail(named.type, Quoted(named.id), "the record is missing; the game's code names it");
        // The loading window asks for consent while this is empty: a new player must see it.
        if (auto* consent = c.strings ? c.strings->GetRef<ReferenceString>("strings.privatePolicy") : nullptr;
            consent && !consent->DefaultValue().empty())
            Fail(ReferenceType::Strings, "'strings.privatePolicy'",
                 "a new player's value is not empty, so the privacy page is never shown");
    }

    // What the player can come to own: the resources a new player starts with, gold (the ships
    // earn it) and everything some reward pays.
    void Earn(const ReferencePrice* reward) {
        // A reward with no resource id or with an amount of 0 or less makes nothing obtainable.
        // Whether the resource exists is left to CheckReward and CheckPrice.
        if (reward && !reward->ResourceId().empty() && reward->Amount() > 0.0) earned.insert(reward->ResourceId());
    }
    // Gathers sources without weighing how hard they are to reach: a resource paid only by the
    // highest rank counts as obtainable just like one held from the start. A new kind of reward
    // must be added here too, or prices in its resource are reported as unpayable.
    void CollectEarned() {
        // Gold is entered by hand because ship income is not written as a reward in any record
        // read below.
        earned.insert("resources.gold");
        if (c.resources)
            for (const auto& resource : c.resources->List())
                if (resource && resource->DefaultValue() > 0) earned.insert(resource->Id());
        if (c.units)
            for (const auto& ship : c.units->List())
                if (ship) Earn(ship->RewardOnCreate());
        if (c.ranks)
            for (const auto& rank : c.ranks->List())
                if (rank)
                    for (const auto& reward : rank->RewardResources()) Earn(reward.get());
        if (c.quests)
            for (const auto& item : c.quests->Items())
                if (auto* quest = dynamic_cast<ReferenceQuest*>(item.get()))
                    for (const auto& grade : quest->Grades().List())
                        if (grade) Earn(dynamic_cast<const ReferencePrice*>(grade->Reward()));
        if (c.actions)
            for (const auto& action : c.actions->List())
                if (action) Earn(action->Reward());
    }

    // A price the player must be able to pay: a resource of the resources that something pays
    // out, and an amount that is a positive number.
    void CheckPrice(ReferenceType type, const std::string& record, const char* what, const ReferencePrice* price,
                    bool free = false) {
        if (!price) {
            Fail(type, record, Format("has no {0}", what));
            return;
        }
        const double amount = price->Amount();
        // The finite test is needed beside the comparisons, because NaN compares false with
        // everything and infinity is above 0, so both would pass them.
        if (!std::isfinite(amount) || amount < 0.0 || (!free && amount == 0.0)) {
            Fail(type, record, Format("the {0} is {1}, not a positive amount", what, amount));
            return;
        }
        if (free && amount == 0.0) return;
        if (price->ResourceType() != ReferenceType::Resources || !Has(ReferenceType::Resources, price->ResourceId())) {
            Fail(type, record, Format("the {0} names the resource '{1}', which does not exist", what, price->ResourceId()));
            return;
        }
        // An existing resource can still be out of reach. If a price asks for gems while gems
        // start at 0 and no collected reward pays them, the player could never buy the item.
        if (!earned.count(price->ResourceId()))
            Fail(type, record,
                 Format("the {0} is paid in '{1}', which the player never starts with and nothing pays out", what,
                        price->ResourceId()));
    }
    // A reward must pay an existing resource.
    void CheckReward(ReferenceType type, const std::string& record, const char* what, const ReferencePrice* reward) {
        // Null, or an empty id together with amount 0, is how a record says it pays nothing, and
        // that is accepted. An empty id with an amount of 5 goes on to the tests below and is
        // reported when its type is a resource.
        if (!reward || (reward->ResourceId().empty() && reward->Amount() == 0.0)) return;
        if (reward->ResourceType() == ReferenceType::Resources && !Has(ReferenceType::Resources, reward->ResourceId()))
            Fail(type, record, Format("the {0} names the resource '{1}', which does not exist", what, reward->ResourceId()));
        else if (!(reward->Amount() > 0.0) || !std::isfinite(reward->Amount()))
            Fail(type, record, Format("the {0} pays {1}, not a positive amount", what, reward->Amount()));
    }
    // The shared test for the many fields that refer to a ship by level and not by id.
    void CheckShipLevel(ReferenceType type, const std::string& record, const char* what, int64_t level) {
        if (!ShipOfLevel(level)) Fail(type, record, Format("{0} names level {1}, which has no ship", what, level));
    }

    void CheckUnits() {
        if (!c.units) return;
        const auto type = ReferenceType::Units;
        // Sorted by level, so the second loop can compare neighbours whatever order the records
        // have in the file.
        std::map<int64_t, const ReferenceUnit*> byLevel;
        for (const auto& ship : c.units->List()) {
            if (!ship) continue;
            // On a duplicate level emplace keeps the first ship. The later one is named in the
            // report and takes no part in the per-ship checks below.
            auto [found, added] = byLevel.emplace(ship->Level(), ship.get());
            if (!added)
                Fail(type, "unit " + Quoted(ship->Id()),
                     Format("level {0} is also the level of '{1}'", ship->Level(), found->second->Id()));
        }
        if (byLevel.empty()) {
            lines.push_back(File(type) + ": there are no ships");
            return;
        }
        const int64_t top = byLevel.rbegin()->first;
        // Walks up to the highest level to find gaps: ships of levels 1, 2 and 4 give one line,
        // for level 3.
        for (int64_t level = 1; level <= top; ++level)
            if (!byLevel.count(level)) lines.push_back(File(type) + Format(": there is no ship of level {0}", level));

        const ReferenceUnit* below = nullptr;
        for (const auto& [level, ship] : byLevel) {
            const std::string record = "unit " + Quoted(ship->Id());
            ReferenceSettingsUnitLevel* settings =
                c.settingsUnitLevels ? c.settingsUnitLevels->SettingsOfLevel(level) : nullptr;
            // Both box tables are required for each level that has a ship. CheckLevelSettings lets
            // an empty table pass, so this is where one is noticed.
            if (!settings || settings->CasesUsual().empty() || settings->CasesGold().empty())
                Fail(type, record, Format("no box table for level {0}", level));
            const auto speed = ship->Settings() ? ship->Settings()->Item(SettingName::Speed) : nullptr;
            const auto earning = ship->Settings() ? ship->Settings()->Item(SettingName::Earning) : nullptr;
            // Income is speed times earning, so a speed of 2 and an earning of 5 make 10. A
            // missing setting gives 0 and is reported by the next test like a zero value.
            const double income = speed && earning ? static_cast<double>(speed->current) * earning->current : 0.0;
            if (!(income > 0.0)) Fail(type, record, "earns nothing (its speed or earning is not above 0)");
            CheckPrice(type, record, "gold price", ship->Price());
            CheckPrice(type, record, "gem price", ship->PriceInGems());
            // A q of exactly 1 keeps the price level and passes; 0.95 is reported.
            if (ship->Price() && ship->Price()->Q() < 1.0)
                Fail(type, record, Format("the gold price falls with every ship bought (q {0})", ship->Price()->Q()));
            // An empty discount id means the price has no discount. One that is set must name a
            // record of the permanent bonuses.
            if (ship->Price() && !ship->Price()->DiscountId().empty() &&
                !Has(ReferenceType::PermatentBonuses, ship->Price()->DiscountId()))
                Fail(type, record,
                     Format("the gold price's discount names '{0}', which is no upgrade line", ship->Price()->DiscountId()));
            CheckReward(type, record, "creation reward", ship->RewardOnCreate());
            CheckShipLevel(type, record, "requirement", ship->Requrement()->UnitLevel());
            // Without the ship its gold price waits for, the gold price never opens.
            CheckShipLevel(type, record, "requirementGoldPrice", ship->RequirementGold()->UnitLevel());
            CheckShipLevel(type, record, "requirementAdsPriceUnit", ship->RequirementAdsPriceUnit()->UnitLevel());
            // A level of 0 or less means none is set. The highest ship is left out, since there is
            // no ship above it.
            if (ship->LevelOnAds() > 0 && level < top) CheckShipLevel(type, record, "levelOnUpgrade", ship->LevelOnAds());
            if (below) {
                const auto belowSpeed = below->Settings() ? below->Settings()->Item(SettingName::Speed) : nullptr;
                const auto belowEarning = below->Settings() ? below->Settings()->Item(SettingName::Earning) : nullptr;
                const double belowIncome = belowSpeed && belowEarning
                                               ? static_cast<double>(belowSpeed->current) * belowEarning->current
                                               : 0.0;
                // Income must rise strictly: 10 after 10 is reported, 11 passes. The test for
                // income above 0 avoids a second line for a ship already reported as earning
                // nothing.
                if (income > 0.0 && income <= belowIncome)
                    Fail(type, record, Format("earns no more than the ship of level {0}", level - 1));
                if (ship->Price() && below->Price() && ship->Price()->Amount() <= below->Price()->Amount())
                    Fail(type, record, Format("costs no more gold than the ship of level {0}", level - 1));
            }
            // Moves on even when this ship had problems, so each ship is compared with the nearest
            // existing one beneath it.
            below = ship;
        }
    }

    void CheckLevelSettings() {
        const auto type = ReferenceType::LevelSettings;
        if (!c.settingsUnitLevels) return;
        if (!c.settingsUnitLevels->SettingsOfLevel(1))
            lines.push_back(File(type) + ": no level settings for level 1, the settings of every level without its own");
        std::set<int64_t> seen;
        for (const auto& settings : c.settingsUnitLevels->List()) {
            if (!settings) continue;
            const std::string record = "level settings " + Quoted(settings->Id());
            const int64_t level = settings->Level();
            // insert reports false in second when the level was already there, so the first record
            // passes and each repeat is reported.
            if (!seen.insert(level).second) Fail(type, record, Format("a second record for level {0}", level));
            CheckShipLevel(type, record, "maxUnitLevel", level);
            if (settings->UsualTimer() <= 0)
                Fail(type, record, Format("usualTimer is {0}, not a positive number of seconds", settings->UsualTimer()));
            // Shared by both box tables. It captures the current record and level by reference, so
            // it is meant for use inside this turn of the loop.
            const auto checkTable = [&](const ReferenceSettingsUnitLevel::Table& table, const char* name) {
                int64_t total = 0;
                for (const auto& row : table) {
                    if (!row) continue;
                    // Negative weights count as 0 so they cannot cancel positive ones. Rows
                    // weighing 5 and -3 total 5, and only the negative row is reported; rows
                    // weighing 0 and -2 total 0, so the table is reported too.
                    total += std::max<int64_t>(row->Weight(), 0);
                    // A row without a ship gets that line alone. Otherwise a box must not hold a
                    // ship above the highest level owned: in the settings of level 5, a row of
                    // level 6 is reported.
                    if (!ShipOfLevel(row->Level()))
                        Fail(type, record, Format("a {0} row names level {1}, which has no ship", name, row->Level()));
                    else if (row->Level() > level)
                        Fail(type, record,
                             Format("a {0} row holds level {1}, above the highest level owned ({2})", name, row->Level(),
                                    level));
                    if (row->Weight() < 0) Fail(type, record, Format("a {0} row has the weight {1}", name, row->Weight()));
                }
                if (!table.empty() && total <= 0) Fail(type, record, Format("the {0} rows weigh nothing", name));
            };
            checkTable(settings->CasesUsual(), "casesUsual");
            checkTable(settings->CasesGold(), "casesGold");
            ReferenceUnit* quick = c.units ? c.units->UnitOfLevel(settings->FastBuyLevel()) : nullptr;
            if (!quick)
                CheckShipLevel(type, record, "fastBuyLevel", settings->FastBuyLevel());
            else if (settings->FastBuyLevel() > level || (quick->RequirementGold()->UnitLevel() > level && quick->Level() > 1))
                Fail(type, record,
                     Format("the quick-buy ship of level {0} is not for gold while level {1} is the highest owned",
                            settings->FastBuyLevel(), level));
        }
    }

    void CheckSlots() {
        const auto type = ReferenceType::Slots;
        if (!c.slots) return;
        // The limits must at least cover what a new player already has, so exactly 4 slots and 2
        // lanes pass.
        if (c.slots->MaxSlots() < 4)
            lines.push_back(File(type) + Format(": maxSlots is {0}, below the 4 slots of a new player", c.slots->MaxSlots()));
        if (c.slots->MaxSpawns() < 2)
            lines.push_back(File(type) + Format(": maxSpawns is {0}, below the 2 lanes of a new player", c.slots->MaxSpawns()));
        CheckPrice(type, "slots", "offline gem price", c.slots->OffLineEarningGemsPrice());
    }

    void CheckRanks() {
        const auto type = ReferenceType::Ranks;
        if (!c.ranks) return;
        const auto& list = c.ranks->List();
        if (list.empty()) lines.push_back(File(type) + ": there are no ranks");
        const ReferenceRank* below = nullptr;
        // Runs by index because a rank's place in the list is itself checked. A null entry still
        // takes up a place, so the ranks behind it keep their expected levels.
        for (size_t i = 0; i < list.size(); ++i) {
            const ReferenceRank* rank = list[i].get();
            if (!rank) continue;
            const std::string record = "rank " + Quoted(rank->Id());
            // The rank system finds the rank of level n at place n - 1.
            if (rank->Level() != static_cast<int64_t>(i) + 1)
                Fail(type, record, Format("has level {0} at place {1}; ranks run 1, 2, 3, ...", rank->Level(), i + 1));
            // Costs must rise strictly: with 100, 250 and 250 the third rank is reported. The
            // comparison is with the last rank that is not null.
            if (below && !(rank->Cost() > below->Cost()))
                Fail(type, record,
                     Format("costs {0} experience, no more than the rank below it ({1})", rank->Cost(), below->Cost()));
            for (const auto& reward : rank->RewardResources()) CheckReward(type, record, "reward", reward.get());
            // Slot and lane rewards name a slot kind, not a resource, so they are looked up here
            // and do not go through CheckReward. An amount of 0 means no such reward, and its id
            // is then not looked at.
            if (const auto& slot = rank->RewardSlot(); slot && slot->Amount() != 0.0 && !Has(ReferenceType::Slots, slot->ResourceId()))
                Fail(type, record, Format("the slot reward names the slot kind '{0}', which does not exist", slot->ResourceId()));
            if (const auto& lane = rank->RewardSpawn(); lane && lane->Amount() != 0.0 && !Has(ReferenceType::Slots, lane->ResourceId()))
                Fail(type, record, Format("the lane reward names the slot kind '{0}', which does not exist", lane->ResourceId()));
            below = rank;
        }
    }

    void CheckUpgradeLines() {
        const auto type = ReferenceType::PermatentBonuses;
        if (!c.permanentBonuses) return;
        for (const auto& line : c.permanentBonuses->List()) {
            if (!line) continue;
            const std::string record = "upgrade line " + Quoted(line->Id());
            ReferenceBonusGrades* grades = line->Grades();
            // A new player stands at grade 0.
            if (!grades || !grades->GradeOfLevel(0)) {
                Fail(type, record, "has no grade 0, the grade of a new player");
                continue;
            }
            // The highest level, not the number of grades, sets the range, so that gaps show:
            // grades 0, 1 and 3 give a top of 3 and a line for grade 2.
            int64_t top = 0;
            for (const auto& grade : grades->List())
                if (grade) top = std::max(top, grade->Level());
            for (int64_t level = 0; level <= top; ++level) {
                ReferenceBonusGrade* grade = grades->GradeOfLevel(level);
                if (!grade) {
                    Fail(type, record, Format("has no grade {0}, so the grades above it cannot be bought", level));
                    continue;
                }
                const std::string gradeRecord = record + Format(" grade {0}", level);
                if (!grade->Settings() || grade->Settings()->List().empty())
                    Fail(type, gradeRecord, "gives no setting");
                // Grade 0 is where a player starts and is not bought, so it needs no price.
                if (level > 0) CheckPrice(type, gradeRecord, "price", grade->Price());
                // The discount is a fraction of the price: 0.25 passes, while 1.0 takes off the
                // whole price and is reported. Other upgrade lines may hold such a value without a
                // report.
                if (line->Id() == "permanentBonuses.unitsDiscount" && grade->Settings())
                    if (auto discount = grade->Settings()->Item(SettingName::Discount); discount && discount->current >= 1.0f)
                        Fail(type, gradeRecord, Format("a discount of {0} makes ships free", discount->current));
            }
        }
    }

    void CheckTimedBoosts() {
        const auto type = ReferenceType::TimeBonuses;
        if (!c.timeBonuses) return;
        for (const auto& boost : c.timeBonuses->List()) {
            if (!boost) continue;
            const std::string record = "timed boost " + Quoted(boost->Id());
            auto duration = boost->Settings() ? boost->Settings()->Item(SettingName::Duration) : nullptr;
            // A current of 30 with a max of 20 is reported; equal values pass. The negated test
            // also catches NaN.
            if (!duration || !(duration->current > 0.0f) || duration->max < duration->current)
                Fail(type, record, "needs a Duration whose current is above 0 and whose max is at least the current");
            CheckPrice(type, record, "price", boost->Price());
        }
    }

    void CheckRandomBonuses() {
        const auto type = ReferenceType::RandomBonuses;
        if (!c.randomBonuses) return;
        // The period belongs to the collection as a whole, so its line names no record.
        if (!(c.randomBonuses->Period().current > 0.0f))
            lines.push_back(File(type) + ": the period between two random bonuses is not above 0");
        for (const auto& bonus : c.randomBonuses->List()) {
            if (!bonus) continue;
            const std::string record = "random bonus " + Quoted(bonus->Id());
            if (bonus->Weight() <= 0) Fail(type, record, Format("the weight {0} never shows it", bonus->Weight()));
            CheckPrice(type, record, "price", bonus->Price());
            // The count is tested for golden-box bonuses alone. It must reach a whole box, so 0.5
            // is reported like a missing count.
            if (bonus->BonusType() == RandomBonusType::GoldBox) {
                auto count = bonus->Settings() ? bonus->Settings()->Item(SettingName::Count) : nullptr;
                if (!count || !(count->current >= 1.0f)) Fail(type, record, "a golden-box bonus that gives no box");
            }
        }
    }

    void CheckTimeWarps() {
        const auto type = ReferenceType::TimeWarps;
        if (!c.timeWarps) return;
        for (const auto& warp : c.timeWarps->List()) {
            if (!warp) continue;
            const std::string record = "time warp " + Quoted(warp->Id());
            CheckPrice(type, record, "price", warp->Price());
            // The reward is a stretch of income measured in seconds, not a price in a resource, so
            // CheckReward does not apply.
            if (!warp->Reward() || warp->Reward()->Seconds() <= 0) Fail(type, record, "gives no seconds of income");
        }
    }

    void CheckActions() {
        const auto type = ReferenceType::Actions;
        if (!c.actions) return;
        for (const auto& action : c.actions->List()) {
            if (!action) continue;
            const std::string record = "action " + Quoted(action->Id());
            // The price comes back by reference, so its address is passed to fit the shared check.
            CheckPrice(type, record, "price", &action->Price());
            CheckReward(type, record, "reward", action->Reward());
        }
    }

    void CheckQuests() {
        const auto type = ReferenceType::Quests;
        if (!c.quests) return;
        for (const auto& item : c.quests->Items()) {
            // Items of other classes are skipped here, just as they are when rewards are
            // collected.
            auto* quest = dynamic_cast<ReferenceQuest*>(item.get());
            if (!quest) continue;
            const std::string record = "quest " + Quoted(quest->Id());
            // A quest's player record starts at grade 0 and climbs one grade per collection.
            int64_t top = -1;
            for (const auto& grade : quest->Grades().List())
                if (grade) top = std::max(top, grade->Level());
            if (top < 0) Fail(type, record, "has no grades");
            // In a rating quest a smaller place is the better one, so its targets must fall, for
            // example 100, 50, 10. For other quests they must rise.
            const bool lowerWins = dynamic_cast<ReferenceQuestRating*>(quest) != nullptr;
            const ReferenceQuestGrade* below = nullptr;
            for (int64_t level = 0; level <= top; ++level) {
                ReferenceQuestGrade* grade = quest->Grades().GradeOfLevel(level);
                if (!grade) {
                    Fail(type, record, Format("has no grade {0}, so the grades above it are never reached", level));
                    // Forgets the earlier grade after a gap, so the next grade found is not
                    // compared across the missing one.
                    below = nullptr;
                    continue;
                }
                const std::string gradeRecord = record + Format(" grade {0}", level);
                // A reward that is not a price becomes null in the cast, and CheckReward takes
                // null as no reward.
                CheckReward(type, gradeRecord, "reward", dynamic_cast<const ReferencePrice*>(grade->Reward()));
                if (below && (lowerWins ? grade->Amount() >= below->Amount() : grade->Amount() <= below->Amount()))
                    Fail(type, gradeRecord, Format("the target {0} is no harder than the grade before ({1})", grade->Amount(),
                                                   below->Amount()));
                below = grade;
            }
            if (quest->Section() == QuestSection::Achievements && quest->NextGradeOnComplete())
                Fail(type, record,
                     "an achievement that moves on to its next grade by itself is never completed, so its rewards "
                     "cannot be claimed");
            const std::string& stamp = quest->Requirement().TimeResource();
            if (quest->Section() == QuestSection::DailyQuests && stamp.empty())
                Fail(type, record, "a daily quest without a time resource never starts again");
            // This applies to quests of every section: an empty time resource is allowed outside
            // the daily quests, but one that is given must exist.
            if (!stamp.empty() && !Has(ReferenceType::Resources, stamp))
                Fail(type, record, Format("the time resource '{0}' does not exist", stamp));
            // Each quest class refers to its own kind of record, so the casts pick the collection
            // to search. A quest that matches none of the four has no such reference to check.
            if (auto* unit = dynamic_cast<ReferenceQuestUnit*>(quest); unit && !Has(ReferenceType::Units, unit->UnitId()))
                Fail(type, record, Format("counts the ship '{0}', which does not exist", unit->UnitId()));
            if (auto* ads = dynamic_cast<ReferenceQuestAds*>(quest); ads && !Has(ReferenceType::Resources, ads->ResourceId()))
                Fail(type, record, Format("counts the resource '{0}', which does not exist", ads->ResourceId()));
            if (auto* counter = dynamic_cast<ReferenceQuestLong*>(quest); counter && !Has(ReferenceType::Longs, counter->LongId()))
                Fail(type, record, Format("follows the number '{0}', which does not exist", counter->LongId()));
            if (auto* rating = dynamic_cast<ReferenceQuestRating*>(quest); rating && !Has(ReferenceType::Tops, rating->TopId()))
                Fail(type, record, Format("follows the leaderboard '{0}', which does not exist", rating->TopId()));
        }
    }

    void CheckFeatures() {
        const auto type = ReferenceType::Features;
        if (!c.features) return;
        // A feature without a requirement refers to no ship level and is passed over.
        for (const auto& feature : c.features->List())
            if (feature && feature->Requirement())
                CheckShipLevel(type, "feature " + Quoted(feature->Id()), "the requirement",
                               feature->Requirement()->UnitLevel());
    }

    // Held by reference, so the container must outlive this object.
    ReferencesContainerTessarks& c;
    std::map<ReferenceType, std::string> files;
    // Ids of obtainable resources, filled by CollectEarned and read by CheckPrice.
    std::set<std::string> earned;
    std::vector<std::string> lines;
};

} // namespace

std::vector<std::string> CheckTessarksData() {
    // Registration is tested first, so that a call made before the container is registered returns
    // a line saying so. A null instance ends in the same line.
    auto* container = ExtensionsBase::Exists(StaticType::ReferencesContainer)
                          ? ExtensionsBase::Instance<ReferencesContainerTessarks>(StaticType::ReferencesContainer)
                          : nullptr;
    if (!container) return {"no designer container of the idle merge edition is registered"};
    return DataCheck(*container).Run();
}

} // namespace Qorv
