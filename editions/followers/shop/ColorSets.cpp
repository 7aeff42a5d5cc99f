/*
 * Finds a colour set by type through an index built once.
 */
#include "editions/followers/shop/ColorSets.h"

namespace Qorv::MABBEX {

const ColorSet* ColorSets::Pick(const std::vector<ColorSet>& colors, const std::string& type) {
    if (!built) {
        for (size_t i = 0; i < colors.size(); ++i) byType[colors[i].type] = i;
        built = true;
    }
    const auto found = byType.find(type);
    // The index holds positions from the first list seen, so the size test covers a later, shorter
    // list.
    if (found != byType.end() && found->second < colors.size()) return &colors[found->second];
    return colors.empty() ? nullptr : &colors.front();
}

} // namespace Qorv::MABBEX
