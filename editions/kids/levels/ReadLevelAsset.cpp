/*
 * Turns a level asset's stored fields into a typed struct and checks that its sets can be dealt.
 * The templates are defined here and not in the header, so the explicit instantiations at the end
 * decide which kinds other sources can use. A failure is logged with the caller's name and the
 * asset's file, then returned as nullopt or false for the caller to stop on.
 */
#include "editions/kids/levels/ReadLevelAsset.h"

#include "editions/kids/levels/LevelObjectColoring.h"
#include "editions/kids/levels/LevelObjectAmountSorting.h"
#include "editions/kids/levels/LevelObjectColorSorting.h"
#include "editions/kids/levels/LevelObjectShapeSorting.h"
#include "editions/kids/levels/LevelObjectSizeSorting.h"

#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/LevelObjectMemorize.h"
#include "editions/kids/levels/LevelObjectPuzzle.h"
#include "engine/Log.h"
#include "editions/kids/drag/ItemsPluralSet.h"
#include "editions/kids/drag/ItemsSet.h"

namespace Qorv::ZIVIDA {

std::string LevelAssetFile(const LevelObjectBase* asset) {
    return asset ? asset->Name() + ".json" : std::string("(no asset)");
}

template <class T>
std::optional<T> ReadLevelAsset(const LevelObjectBase* asset, const char* kind, const std::string& who) {
    if (!asset) {
        Engine::Log::Error(who + ": no level asset; the level does not start");
        return std::nullopt;
    }
    T out;
    const std::string file = asset->Name() + ".json";
    // A result above zero counts as failure. The partly filled value is then dropped, so a caller
    // gets a whole asset or none.
    if (Engine::ReadFields(out, asset->Fields(), Engine::FieldSource{file, {}, kind}) > 0) {
        Engine::Log::Error(who + ": " + file + " is not a good " + kind + "; the level does not start");
        return std::nullopt;
    }
    return out;
}

template <class Set>
bool CheckSets(const std::vector<Set>& sets, const std::string& file, const std::string& who) {
    if (sets.empty()) {
        Engine::Log::Error(who + ": " + file + ": \"sets\" holds no set; the level does not start");
        return false;
    }
    // The first set's size is the measure for the rest, so zero is refused here: sets that are all
    // empty would otherwise pass as equal.
    const size_t first = sets.front().items.size();
    if (first == 0) {
        Engine::Log::Error(who + ": " + file + ": sets[0] holds no item; the level does not start");
        return false;
    }
    // Sizes 3, 3, 2 stop at i = 2 with "sets[2] holds 2 items, sets[0] 3".
    for (size_t i = 1; i < sets.size(); ++i)
        if (sets[i].items.size() != first) {
            Engine::Log::Error(who + ": " + file + ": sets[" + std::to_string(i) + "] holds " +
                               std::to_string(sets[i].items.size()) + " items, sets[0] " + std::to_string(first) +
                               "; the level does not start");
            return false;
        }
    return true;
}

// A new asset kind or set type needs its own line here; without one, callers in other sources
// compile but do not link.
template std::optional<LevelObjectColoring> ReadLevelAsset(const LevelObjectBase*, const char*, const std::string&);
template std::optional<LevelObjectShapeSorting> ReadLevelAsset(const LevelObjectBase*, const char*, const std::string&);
template std::optional<LevelObjectSizeSorting> ReadLevelAsset(const LevelObjectBase*, const char*, const std::string&);
template std::optional<LevelObjectAmountSorting> ReadLevelAsset(const LevelObjectBase*, const char*, const std::string&);
template std::optional<LevelObjectColorSorting> ReadLevelAsset(const LevelObjectBase*, const char*, const std::string&);
template std::optional<LevelObjectMemorize> ReadLevelAsset(const LevelObjectBase*, const char*, const std::string&);
template std::optional<LevelObjectPuzzle> ReadLevelAsset(const LevelObjectBase*, const char*, const std::string&);
template bool CheckSets(const std::vector<ItemsSet>&, const std::string&, const std::string&);
template bool CheckSets(const std::vector<ItemsPluralSet>&, const std::string&, const std::string&);

} // namespace Qorv::ZIVIDA
