#pragma once

#include "editions/idle_merge/player/DataTimeBonus.h"

#include <string>

namespace Qorv {

/// The player record of a classed timed boost; no fields of its own. This edition's collection
/// makes plain DataTimeBonus records.
class DataTimeBonusClass : public DataTimeBonus {
public:
    DataTimeBonusClass() = default;
    DataTimeBonusClass(std::string id, const IReference& reference) : DataTimeBonus(std::move(id), reference) {}
};

} // namespace Qorv
