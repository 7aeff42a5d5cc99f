#include "flow/journal/Quest.h"

#include <algorithm>

namespace Qorv::QUESTS {

} // namespace Qorv::QUESTS
