#pragma once

#include <vector>

namespace Qorv::ZIVIDA {

/// The index pool behind every random deal of the kids' edition: the indexes 0 to count-1 not yet
/// drawn. A draw from an empty pool refills it first, so drawing on past count starts a new round.
/// A pool of count 0 has nothing to draw: GetRandom and PopRandom give -1 there.
class ListRandomizer {
public:
    explicit ListRandomizer(int count = 0);
    /// Refills the pool with 0 to count-1.
    void Reset();
    void Reset(int newCount);
    /// A uniformly drawn index of the pool, left in it.
    int GetRandom();
    /// A uniformly drawn index, taken out of the pool.
    int PopRandom();
    /// Takes elem out of the pool; nothing when it is not there.
    void Pop(int elem);
    bool IsEmpty() const { return indexes.empty(); }
    const std::vector<int>& Indexes() const { return indexes; }
    int Count() const { return count; }

private:
    int count = 0;
    std::vector<int> indexes;
};

} // namespace Qorv::ZIVIDA
