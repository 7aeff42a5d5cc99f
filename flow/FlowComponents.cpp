#include "flow/FlowComponents.h"

#include "engine/ComponentRegistry.h"
#include "flow/RankSystem.h"

namespace Qorv {

void RegisterFlowComponents() { Engine::ComponentRegistry::Register<RankSystem>("RankSystem"); }

} // namespace Qorv
