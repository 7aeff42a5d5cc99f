#pragma once

#include "editions/followers/shop/ColorSet.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Qorv::MABBEX {

/// The colour sets of an item by type, read from its designer list on first use (a later set of a
/// type replaces an earlier one).
class ColorSets {
public:
    /// The set named type; failing that the first set of colors; nullptr without sets.
    const ColorSet* Pick(const std::vector<ColorSet>& colors, const std::string& type);

private:
    std::map<std::string, size_t> byType;
    bool built = false;
};

} // namespace Qorv::MABBEX
