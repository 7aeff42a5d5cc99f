/*
 * Draws one card at random from the player's collection.
 */
#include "editions/minor/cards/DataCards.h"

#include "engine/Random.h"

namespace Qorv {

DataCard* DataCards::Random() const {
    const ItemList& list = Items();
    // Checked first, since even index 0 would be out of range in an empty list.
    if (list.empty()) return nullptr;
    const int index = Engine::Random::Range(0, static_cast<int>(list.size()));
    return dynamic_cast<DataCard*>(list[static_cast<size_t>(index)].get());
}

} // namespace Qorv
