/*
 * Lists the names used by the bindings, each once, for code that works per name.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>

namespace Engine::Input {

namespace {

template <class List>
std::vector<std::string> DistinctNames(const List& list) {
    // Searching the result keeps the order of first use: Fire, Jump, Fire gives Fire, Jump.
    std::vector<std::string> names;
    for (const auto& binding : list)
        if (std::find(names.begin(), names.end(), binding.name) == names.end()) names.push_back(binding.name);
    return names;
}

} // namespace

std::vector<std::string> InputBindings::ButtonNames() const { return DistinctNames(buttons); }

std::vector<std::string> InputBindings::AxisNames() const { return DistinctNames(axes); }

} // namespace Engine::Input
