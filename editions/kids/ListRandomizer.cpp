/*
 * Deals indexes at random without repeats within a round, by erasing drawn ones from a pool that
 * refills when empty.
 */
#include "editions/kids/ListRandomizer.h"

#include "engine/Random.h"

#include <algorithm>

namespace Qorv::ZIVIDA {

ListRandomizer::ListRandomizer(int poolCount) : count(std::max(0, poolCount)) { Reset(); }

void ListRandomizer::Reset() {
    indexes.clear();
    indexes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) indexes.push_back(i);
}

void ListRandomizer::Reset(int newCount) {
    count = std::max(0, newCount);
    Reset();
}

int ListRandomizer::GetRandom() {
    if (indexes.empty()) Reset();
    // An empty designer list gives an empty pool: nothing to draw.
    if (indexes.empty()) return -1;
    return indexes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(indexes.size())))];
}

int ListRandomizer::PopRandom() {
    const int value = GetRandom();
    // For a pool of count 0 the value is -1, which Pop does not find, so nothing is erased.
    Pop(value);
    return value;
}

// The order of the remaining indexes is kept.
void ListRandomizer::Pop(int elem) {
    auto found = std::find(indexes.begin(), indexes.end(), elem);
    if (found != indexes.end()) indexes.erase(found);
}

} // namespace Qorv::ZIVIDA
