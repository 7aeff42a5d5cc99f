/*
 * Holds the progress of one location and converts it to and from its stored form. Wins collect in
 * levels, which IsComplete searches; IsBonusAvailable checks that list against the designer levels
 * reached through Reference. Serialize and Deserealize both ask EraseDataInForce, so the game
 * manager can keep progress out of loading and saving, while the other methods go on using the
 * list in memory.
 */
#include "editions/kids/DataLocation.h"

#include "core/program/DevelopmentBuild.h"
#include "core/registry/ExtensionsBase.h"
#include "editions/kids/GameManagerWumpe.h"
#include "engine/Log.h"

#include <algorithm>
#include <charconv>

namespace Qorv::ZIVIDA {

bool EraseDataInForce() {
    if (!IsDevelopmentBuild()) return false;
    GameManagerWumpe* manager = GameManagerWumpe::Find();
    return manager && manager->EraseDataInForce();
}

DataLocation::DataLocation(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    if (auto* location = dynamic_cast<const ReferenceLocation*>(&reference)) isCurrent = location->isDefault;
}

void DataLocation::SetShow(bool value) {
    show = value;
    Send();
}

void DataLocation::SetCurrent(bool value) {
    if (isCurrent == value) return;
    isCurrent = value;
    Send();
}

ReferenceLocation* DataLocation::Reference() {
    // The cached designer record serves only while its id equals referenceId; otherwise it is
    // looked up again and the cache replaced, by null when the lookup or the cast fails.
    if (ReferenceLocation* cached = referenceLocation.Get(); cached && cached->Id() == referenceId) return cached;
    auto* found = dynamic_cast<ReferenceLocation*>(Data::Reference());
    referenceLocation.Reset(found);
    return found;
}

std::vector<std::shared_ptr<ReferenceLevel>> DataLocation::LevelsReference() {
    ReferenceLocation* location = Reference();
    return location ? location->Levels() : std::vector<std::shared_ptr<ReferenceLevel>>{};
}

void DataLocation::OnLevelVictory(LevelType type) {
    const int value = static_cast<int>(type);
    if (std::find(levels.begin(), levels.end(), value) == levels.end()) levels.push_back(value);
    Send();
}

bool DataLocation::IsComplete(LevelType type) const {
    return std::find(levels.begin(), levels.end(), static_cast<int>(type)) != levels.end();
}

bool DataLocation::IsBonusAvailable() {
    // With Coloring won and the designer levels Coloring, Puzzle and the bonus, Puzzle returns
    // false. Once Puzzle is won too, the bonus is skipped and the result is true.
    for (const auto& level : LevelsReference())
        if (level && !level->isBonus && !IsComplete(level->levelType)) return false;
    return true;
}

Engine::ValueDict DataLocation::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    // Both keys are written even then, as an empty list and false; the fields in memory keep their
    // values.
    const bool erase = EraseDataInForce();
    Engine::ValueList list;
    if (!erase)
        for (int level : levels) list.push_back(Engine::Value(static_cast<int64_t>(level)));
    dictionary.Set("levels", Engine::Value(std::move(list)));
    dictionary.Set("isCurrent", Engine::Value(erase ? false : isCurrent));
    return dictionary;
}

void DataLocation::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    // Cleared before the erase check, so wins from before the load never mix with the stored ones.
    levels.clear();
    if (EraseDataInForce()) {
        isCurrent = false;
        return;
    }
    if (const Engine::Value* value = dictionary->Find("isCurrent"))
        if (const bool* flag = value->AsBool()) isCurrent = *flag;
    const Engine::Value* stored = dictionary->Find("levels");
    const Engine::ValueList* list = stored ? stored->AsList() : nullptr;
    if (!list) return;
    for (const Engine::Value& element : *list) {
        // Each element as decimal text: a number or a text of digits (older files wrote either).
        std::string text;
        if (const int64_t* whole = element.AsLong()) text = std::to_string(*whole);
        else if (const std::string* written = element.AsText()) text = *written;
        int level = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        // The whole text must be one number in range: "3x" stops before the end, "-1" is below
        // zero, and a number too big for int sets error. An element that is neither a whole number
        // nor text left text empty and fails too.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || level < 0 ||
            level > static_cast<int>(LevelType::Bonus)) {
            // A damaged entry is left out; the rest of the record and of the file still load.
            Engine::Log::Warning("[DataLocation] " + id + ": the won level '" + text +
                                 "' is not a level type; it is left out");
            continue;
        }
        if (std::find(levels.begin(), levels.end(), level) == levels.end()) levels.push_back(level);
    }
}

} // namespace Qorv::ZIVIDA
